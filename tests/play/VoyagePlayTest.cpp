#include <set>
#include <sstream>
#include <string>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "play/PlayWorld.h"
#include "data/records/VisitorRecords.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "store/offers/GiftManager.h"
#include "voyage/ShipAndWharfManager.h"

namespace play {
namespace {

// The sail button, Barcelona as the destination, a draw of recruits and the confirmation: the
// 20-minute voyage of tests/fixtures/runner/voyage.script.
class VoyagePlay : public PlayTest {
 protected:
  void SetSail() {
    TapWhenShown("sailBtn");
    TapWhenShown("portItem_Barcelona/SetBtn");
    TapWhenShown("NoAssuresBtn");
    TapWhenShown("ConfirmBtn", 15.0);
  }
};

TEST_F(VoyagePlay, RecruitsBoardUseTheFacilitiesAndTheLeaversWalkOffAtArrival) {
  Start("voyage-ready");
  // At port after the first voyage only the room's resident is aboard.
  const std::set<int32_t> restored = PassengerIds();
  ASSERT_EQ(restored.size(), 1u);
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();

  // Every recruit walks up the gangway before the ship sails.
  ASSERT_TRUE(RunUntil([&] { return Where().onWharf == 0; }, 60.0)) << Where().onWharf << " still on the wharf";
  std::set<int32_t> recruits;
  for (int32_t id : PassengerIds())
    if (!restored.count(id)) recruits.insert(id);
  EXPECT_EQ(recruits.size(), 7u);
  EXPECT_EQ(Where().aboard, 8) << "every place of the ship taken";
  // The resident and the special guests the draw brought stay on: their stays outlast the
  // voyage. How many guests the draw brings follows the recruiting tables, so they are counted.
  std::set<int32_t> staying;
  for (const auto& [id, ref] : Marovia::VisitorManager::I().AllVisitors)
    if (const Marovia::Visitor* v = ref.Get(); v && v->Info && v->Info->IsStay) staying.insert(id);
  EXPECT_GE(staying.size(), 2u) << "the resident and at least one special guest";

  // During the voyage each recruit uses a facility and the coins keep rising.
  std::set<int32_t> served;
  double lastEarned = CoinsEarned();
  int risingMinutes = 0, minutes = 0;
  while (!PanelOpen("SettlementPanel") && Now() < 1300.0) {
    if (static_cast<int>(Now()) % 5 == 0) Bubbles();
    Run(1.0);
    for (int32_t id : InFacilities()) served.insert(id);
    if (static_cast<int>(Now()) % 60 == 0) {
      ++minutes;
      if (CoinsEarned() > lastEarned) ++risingMinutes;
      lastEarned = CoinsEarned();
    }
  }
  for (int32_t id : recruits) EXPECT_TRUE(served.count(id)) << "recruit " << id << " never entered a facility";
  EXPECT_GE(risingMinutes, minutes * 3 / 4) << "coins rose in " << risingMinutes << " of " << minutes << " minutes";
  EXPECT_GT(CoinsEarned(), 600.0);  // about 100 coins in the same voyage when they stood on deck

  // At arrival every passenger but the resident and the special guests, whose stays run on,
  // walks off through the gangway and is gone.
  ASSERT_TRUE(PanelOpen("SettlementPanel")) << "no arrival by " << Now() << " s";
  const auto stay = static_cast<int32_t>(staying.size());
  EXPECT_EQ(Marovia::ShipAndWharfManager::I().LastExitCount(), 8 - stay);
  EXPECT_EQ(Marovia::ShipAndWharfManager::I().LastStayCount(), stay);
  Run(10.0);
  EXPECT_EQ(Where().aboard, stay);
  EXPECT_EQ(Where().onWharf, 0);
  EXPECT_EQ(PassengerIds(), staying);
}

// The arrival puts the voyage's fuel into the piggy bank and the settlement's confirm presents it;
// a restart (the process killed, nothing more written) finds the pot and the bank presented, and
// a week and a day away end that round and the sailing-star round.
TEST_F(VoyagePlay, ThePiggyBankKeepsItsPotAcrossARestartAfterTheSettlement) {
  Start("voyage-ready");
  Marovia::GiftManager& gifts = Marovia::GiftManager::I();
  // Level 6 has the first-purchase, sailing-star and daily offers open once the HUD is up.
  for (auto type : {Marovia::GiftType::Gift_Recharge, Marovia::GiftType::Gift_Limitedtime, Marovia::GiftType::Gift_Daily})
    EXPECT_TRUE(gifts.IsUnlockGift(type)) << sys::EnumToString(type);
  EXPECT_FALSE(gifts.IsShowSavingBtn()) << "no round before the first arrival";
  EXPECT_EQ(gifts.giftSaveData->SavingGiftDiamond, 0);
  SetSail();
  DeclineFirstPurchase();
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("SettlementPanel"); }, 1300.0)) << "no arrival";
  const int32_t pot = gifts.giftSaveData->SavingGiftDiamond;
  EXPECT_GT(pot, 0) << "the voyage's fuel goes into the piggy bank";
  TapWhenShown("SettlementPanel(Clone)/mainCon/confirmBtn");
  Run(2.0);
  ASSERT_FALSE(PanelOpen("SettlementPanel"));
  EXPECT_TRUE(gifts.giftSaveData->isFirstShow);
  Restart(1.0);
  // The restart replaced the manager; the old reference is gone with it.
  const Marovia::GiftSaveData& reloaded = *Marovia::GiftManager::I().giftSaveData;
  EXPECT_EQ(reloaded.SavingGiftDiamond, pot);
  EXPECT_EQ(reloaded.giftState, Marovia::ExternalGiftState::Start) << "the round goes on";
  EXPECT_TRUE(reloaded.isFirstShow) << "not presented again";
  Restart(8 * 24 * 3600.0);
  const Marovia::GiftManager& away = Marovia::GiftManager::I();
  EXPECT_EQ(away.giftSaveData->giftState, Marovia::ExternalGiftState::CD) << "the round ended while away";
  EXPECT_EQ(away.giftSaveData->SavingGiftDiamond, pot) << "the pot is kept until a new round opens";
  EXPECT_EQ(away.SailingStarData->giftState, Marovia::InsideGiftState::CD);
  EXPECT_FALSE(away.IsUnlockGift(Marovia::GiftType::Gift_Limitedtime));
}

// The curtain over the arrival takes the back key and does nothing with it: no quit dialog opens
// over it, and the settlement follows as it would have.
TEST_F(VoyagePlay, TheBackKeyOverTheArrivalsCurtainOpensNothingAndTheSettlementFollows) {
  UseFrame(0.1f);
  Start("voyage-ready");
  SetSail();
  DeclineFirstPurchase();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("CutSencePanel"); }, 1300.0)) << "no arrival";
  Run(0.3);
  for (int i = 0; i < 2; ++i) {
    Back();
    Run(0.2);
    EXPECT_FALSE(PanelOpen("GameQuitPanel")) << "back " << i + 1 << " over the curtain";
  }
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("SettlementPanel"); }, 20.0)) << "no settlement after the curtain";
  EXPECT_FALSE(PanelOpen("CutSencePanel"));
  EXPECT_FALSE(PanelOpen("GameQuitPanel"));
  TapWhenShown("SettlementPanel(Clone)/mainCon/confirmBtn");
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("SettlementPanel"); }, 5.0));
}

// At sea, a restart (the process killed, five minutes away) draws the voyage's countdown ("19:30",
// bundled as minutes and seconds) and the fuel's refill countdown in the HUD.
TEST_F(VoyagePlay, AfterARestartAtSeaTheVoyageAndFuelCountdownsAreNotBlank) {
  Start("voyage-ready");
  SetSail();
  DeclineFirstPurchase();
  Run(30.0);
  ASSERT_FALSE(Save().SailingSaveData->IsAtWharf) << "not at sea";
  const std::string voyage = TextOf("shippingProgressView/countDown");
  EXPECT_FALSE(voyage.empty()) << "no voyage countdown before the restart";
  Restart(300.0);
  EXPECT_FALSE(TextOf("shippingProgressView/countDown").empty()) << "a blank voyage countdown after the restart";
  EXPECT_TRUE(RunUntil([this] { return !TextOf("topCon/fuelOilBtn/timeBg/time").empty(); }, 2.0))
      << "a blank fuel countdown after the restart";
}


// Five minutes away at sea: while the two time-away pop-ups hold the game and once they are closed,
// the HUD counts down what the voyage record has left (five minutes less than it drew before the
// restart), not the time drawn before it, and goes on counting.
TEST_F(VoyagePlay, AfterARestartAtSeaTheHudCountsDownWhatTheVoyageHasLeft) {
  // "mm:ss" as seconds; -1 when the text is not a countdown.
  auto seconds = [](const std::string& text) {
    int m = 0, s = 0;
    char colon = 0;
    std::istringstream in(text);
    return (in >> m >> colon >> s) && colon == ':' ? m * 60 + s : -1;
  };
  auto left = [this] {
    const auto& v = *Save().SailingSaveData;
    return static_cast<double>(v.DuaTime - v.SailingTotalTimer);
  };
  const std::string countDown = "shippingProgressView/countDown";
  Start("voyage-ready");
  SetSail();
  DeclineFirstPurchase();
  Run(30.0);
  ASSERT_FALSE(Save().SailingSaveData->IsAtWharf) << "not at sea";
  const int before = seconds(TextOf(countDown));
  ASSERT_GT(before, 600) << TextOf(countDown);
  Restart(300.0);
  for (const char* popUp : {"OfflineVisitorPanel", "OfflineRewardPanel"}) {
    ASSERT_TRUE(RunUntil([&] { return PanelOpen(popUp); }, 10.0)) << popUp << " did not show";
    EXPECT_NEAR(seconds(TextOf(countDown)), before - 300, 1) << TextOf(countDown) << " under " << popUp;
    Back();
    ASSERT_TRUE(RunUntil([&] { return !PanelOpen(popUp); }, 5.0)) << popUp << " did not close";
  }
  EXPECT_NEAR(seconds(TextOf(countDown)), left(), 1.5) << TextOf(countDown);
  Run(10.0);
  EXPECT_NEAR(seconds(TextOf(countDown)), left(), 1.5) << TextOf(countDown);
}

}  // namespace
}  // namespace play
