// The feature guides' opening conditions, played from saves a player's progress leaves in each
// state. The HUD asks every guide as the game starts; a voyage's settlement asks the port guide and
// sailing away the resident's. Each case reads what the player gets: the guide drawn, the guide
// marked done without showing (its saved flag), or nothing. The guides' opening paths themselves
// play in FeatureTutorialsPlayTest and PopUpQueuePlayTest.
//   guides-early:        the waiter's ship before the cashier's mission (900003) and the decoration's
//                        (900017), 5000 coins, both guides still to come;
//   waiter-hired:        the waiter's ship with the waiter already on the restaurant's staff;
//   diy-short:           the decoration's ship one coin below the floor's second detail (800);
//   area-cleared:        the guest area's ship at the area's level with the area already cleared;
//   port-abroad:         docked at Barcelona after one voyage, three ports, the port guide to come;
//   port-two:            docked at Miami after one voyage, two ports, the port guide to come;
//   resident-room-taken: the resident's ship whose first room already houses a resident;
//   skin-owned:          the waiter-hire ship owning the ice-breaker skin.
// tests/fixtures/play/feature-triggers gives the decoration a single detail row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/assetpack/RemoteAssetPackModel.h"
#include "platform/sim/AssetPackDeliverySim.h"
#include "play/PlayWorld.h"
#include "tutorial/TutorialManager.h"

namespace play {
namespace {

using Marovia::TutorialData;

// How long a launch is watched for a guide: the decoration's camera glide takes a few seconds.
constexpr double kGuideWatchSeconds = 5.0;

class FeatureTriggersPlayTest : public PlayTest {
 protected:
  static Marovia::TutorialManager* Director() {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    return game ? game->Get<Marovia::TutorialManager>(false) : nullptr;
  }
  // A guide on screen, or the blank overlay that stands in for it while the camera moves.
  bool GuideShows() const { return PanelOpenNamed("TutorialPanel") || PanelOpenNamed("EmptyPanel"); }
  // Watches the game for a while after launch; true when a guide showed in that time.
  bool GuideShowsWithin(double seconds) {
    return RunUntil([this] { return GuideShows(); }, seconds);
  }
  // Sails to the port without recruiting, declining the offers that come up on the way; with no
  // port named, to the one the game picks (with two ports open it asks nothing).
  void SetSail(const std::string& port) {
    TapWhenShown("sailBtn");
    if (!port.empty()) TapWhenShown("portItem_" + port + "/SetBtn");
    TapWhenShown("NoAssuresBtn");
    TapWhenShown("ConfirmBtn", 15.0);
    DeclineFirstPurchase();
  }
  // From a save after one voyage, with the store holding the content packs back: nothing at
  // launch; sails to `port` and confirms the settlement, where no guide shows.
  void SecondSettlementWithoutThePortPack(const std::string& save, const std::string& port) {
    Marovia::RemoteAssetPackConfig packs;
    packs.AndroidRemoteAssetType = Marovia::RemoteAssetType::Gp;
    packs.IsBackgroundDownload = true;
    Marovia::RemoteAssetPackModel::Override(packs);
    platform::AssetPackDelivery::script().pending = true;
    Start(save);
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* pack = game ? game->Get<Marovia::RemoteAssetPackMgr>(true) : nullptr;
    ASSERT_NE(pack, nullptr);
    ASSERT_FALSE(pack->IsDownload(Marovia::AssetDeliveryType::Remote_Port)) << "the pack arrives later";
    EXPECT_FALSE(GuideShowsWithin(kGuideWatchSeconds)) << "one voyage is not enough";
    EXPECT_FALSE(Save().TutorialData->Setport);
    SetSail(port);
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("SettlementPanel"); }, 1300.0)) << "no arrival";
    TapWhenShown("SettlementPanel(Clone)/mainCon/confirmBtn");
    EXPECT_FALSE(GuideShowsWithin(kGuideWatchSeconds)) << "no guide without the pack";
  }
};

// A launch that leaves no guide on screen, and the guide flags it leaves saved.
struct QuietLaunch {
  std::string name;
  std::string save;
  std::string overlay;  // empty: the bundled tables (an overlay stays for the launches after it)
  std::vector<std::pair<bool TutorialData::*, bool>> flags;
};

TEST_F(FeatureTriggersPlayTest, AGuideWhoseConditionFailsOrIsAlreadyMetShowsNothingAtLaunch) {
  const std::vector<QuietLaunch> launches = {
      {"missions not done", "guides-early", "",
       {{&TutorialData::RecruitEmployee, false}, {&TutorialData::DIY, false}}},
      {"the waiter already hired: marked", "waiter-hired", "", {{&TutorialData::RecruitEmployee, true}}},
      {"coins one below the decoration's price", "diy-short", "", {{&TutorialData::DIY, false}}},
      {"the guest area already cleared: marked", "area-cleared", "", {{&TutorialData::ClearArea, true}}},
      {"a decoration without a second detail has no price", "diy-tutorial", "play/feature-triggers",
       {{&TutorialData::DIY, false}}},
  };
  for (const QuietLaunch& launch : launches) {
    SCOPED_TRACE(launch.name);
    if (!launch.overlay.empty()) UseAssetsOverlay(launch.overlay);
    Start(launch.save);
    EXPECT_FALSE(GuideShowsWithin(kGuideWatchSeconds)) << "no guide";
    EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty() || !OpenPanels().empty()) << "the game plays on";
    for (const auto& [flag, value] : launch.flags) EXPECT_EQ(Save().TutorialData.get()->*flag, value);
  }
}

// One coin short the decoration guide waits; coins the ship earns reach the price, and the
// next launch stands the game while the camera moves to the restaurant, then shows the guide.
TEST_F(FeatureTriggersPlayTest, TheDecorationGuideOpensOnceTheShipEarnsItsPrice) {
  Start("diy-short");
  ASSERT_FALSE(GuideShowsWithin(kGuideWatchSeconds));
  for (int i = 0; i < 60 && Coins() < Marovia::BigNum(800.0); ++i) Tend(10.0);
  ASSERT_FALSE(Coins() < Marovia::BigNum(800.0)) << "the ship earned the last coin";
  EXPECT_FALSE(GuideShows()) << "the guide is asked as the game starts";
  Restart(1.0);
  EXPECT_EQ(Marovia::MaroviaManager::I().PauseOwner(), Marovia::TutorialManager::PauseId_TutorialManager);
  EXPECT_TRUE(PanelOpenNamed("EmptyPanel")) << "a blank overlay takes the taps while the camera moves";
  EXPECT_TRUE(RunUntil([] { return PanelOpenNamed("TutorialPanel"); }, 10.0)) << "the guide shows once the camera is on the restaurant";
  EXPECT_FALSE(Save().TutorialData->DIY) << "the flag waits for the decoration's step";
}

// After one voyage: nothing at launch. The second voyage's settlement, with the port pack still to
// come, marks the guide done without showing it once three ports are open, and leaves it with two.
// The voyages go to ports that need no pack (Boston, Miami): the others ask for it first.
TEST_F(FeatureTriggersPlayTest, ThePortGuideWithoutItsPackOnlyMarksItselfDoneAtTheSecondSettlement) {
  SecondSettlementWithoutThePortPack("port-abroad", "Miami");
  EXPECT_TRUE(Save().TutorialData->Setport) << "three ports: marked at the settlement";
}

TEST_F(FeatureTriggersPlayTest, ThePortGuideWaitsForAThirdPort) {
  SecondSettlementWithoutThePortPack("port-two", "");
  EXPECT_FALSE(Save().TutorialData->Setport) << "two ports: still to come";
}

// The resident's guide on a ship whose first level-1 room already houses a resident: at the wharf
// nothing; as the ship sails it only marks itself done and the HUD shows the offline earnings button.
TEST_F(FeatureTriggersPlayTest, TheResidentGuideWithTheRoomTakenOnlyMarksItselfDoneAtSea) {
  Start("resident-room-taken");
  EXPECT_FALSE(GuideShowsWithin(1.0)) << "nothing at the wharf";
  EXPECT_FALSE(Save().TutorialData->ResidentVisitor);
  EXPECT_FALSE(Shown("offlineBtn"));
  SetSail("Barcelona");
  ASSERT_TRUE(RunUntil([&] { return Save().TutorialData->ResidentVisitor; }, 90.0)) << "marked as the ship sails";
  EXPECT_FALSE(GuideShows()) << "no guide";
  EXPECT_TRUE(RunUntil([&] { return Shown("offlineBtn"); }, 3.0)) << "the offline earnings button";
}

// The skin shop's guide opens the shop while the ice-breaker skin is still to have, and marks
// itself. No tap of the game asks it yet, so the case asks it as the game would.
TEST_F(FeatureTriggersPlayTest, TheSkinShopGuideOpensTheShopOnlyWhileTheIceBreakerIsToHave) {
  struct Row {
    std::string save;
    bool opens;
  };
  for (const Row& row : {Row{"skin-owned", false}, Row{"staff-hire", true}}) {
    SCOPED_TRACE(row.save);
    Start(row.save);
    ASSERT_NE(Director(), nullptr);
    ASSERT_FALSE(Save().TutorialData->SkinShop);
    EXPECT_EQ(Director()->SkinShop(), row.opens);
    EXPECT_EQ(RunUntil([] { return PanelOpenNamed("SkinShopPanel"); }, 5.0), row.opens);
    EXPECT_EQ(Save().TutorialData->SkinShop, row.opens);
  }
}

// The port investment button shows on the level whose row opens port investment (8) once the
// launch's pop-ups have gone, and not on the levels before it.
TEST_F(FeatureTriggersPlayTest, ThePortInvestmentButtonShowsOnTheLevelThatOpensIt) {
  struct Row {
    std::string save;
    int32_t level;
    bool shows;
  };
  for (const Row& row : {Row{"staff-hire", 1, false}, Row{"voyage-ready", 6, false}, Row{"port-build", 8, true}}) {
    SCOPED_TRACE(row.save);
    Start(row.save);
    ASSERT_EQ(Save().GetLv(), row.level);
    ClosePackIfUp(2.0);
    EXPECT_EQ(RunUntil([this] { return Shown("rightCon/PortBuildBtn"); }, 5.0), row.shows);
  }
}

}  // namespace
}  // namespace play
