// The missions as a player meets them: the HUD's mission button flags the built restaurant's
// mission at once and plays its completion badge once, at the first payment the coin mission
// counts; the daily coin mission counts the diners' payments and starts again on a later day.
#include "play/PlayWorld.h"

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/state/MaroviaManager.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/MissionPanel.h"
#include "progression/missions/MissionUIExecutor.h"
#include "progression/missions/TaskCardItem.h"
#include "ui/hud/MainUIExecutor.h"

namespace play {
namespace {

class MissionsPlayTest : public PlayTest {
 protected:
  Marovia::MissionManager& Missions() const {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    return *game->Get<Marovia::MissionManager>(false);
  }
  Marovia::MissionPanel* Panel() const {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* executor = game->Get<Marovia::MissionUIExecutor>(false);
    return executor && executor->IsShown() ? dynamic_cast<Marovia::MissionPanel*>(executor->GetPanel()) : nullptr;
  }
  // Opens the mission panel from the HUD and waits for its rows' entrance.
  Marovia::MissionPanel* OpenPanel() {
    TapWhenShown("missionBtn");
    EXPECT_TRUE(RunUntil([this] { return Panel() && Panel()->IsClose(); }, 5.0)) << "the rows never entered";
    return Panel();
  }
  void CloseSignIn() {
    if (RunUntil([this] { return PanelOpen("SignDayPanel"); }, 12.0)) TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
    Run(0.5);
  }
  double CoinMissionCount() const {
    const Marovia::MissionItemInfo* item = Missions().GetMainMissionItemInfo(910002);
    return item ? item->CurValue.ToDouble() : -1.0;
  }
};

TEST_F(MissionsPlayTest, TheMissionButtonFlagsTheBuiltRestaurantAndPlaysItsBadgeOnce) {
  Start("restaurant-open");
  EXPECT_TRUE(Shown("missionBtn/tips"));
  EXPECT_EQ(Missions().CurTaskCardId(), 900001);
  EXPECT_TRUE(RunUntil([this] { return Shown("missionBtn/completeView"); }, 90.0));
  EXPECT_TRUE(Save().MissionSaveData->NotiIdDic.ContainsKey(900001));
  Restart();
  EXPECT_TRUE(Shown("missionBtn/tips"));
  EXPECT_FALSE(RunUntil([this] { return Shown("missionBtn/completeView"); }, 60.0));
}

TEST_F(MissionsPlayTest, TheDailyCoinMissionCountsPaymentsAndStartsAgainNextDay) {
  Start("restaurant-open");
  Tend(60.0);
  const double counted = CoinMissionCount();
  EXPECT_GT(counted, 0.0);
  Restart(60.0);
  EXPECT_GE(CoinMissionCount(), counted);  // the same day keeps its count
  Restart(24 * 3600.0);
  EXPECT_EQ(CoinMissionCount(), 0.0);
  EXPECT_EQ(Save().MissionSaveData->DailyCompleteIds.Count(), 0);
  EXPECT_TRUE(Missions().IsMissionRunning(910001));
}

// The task card shows the built restaurant's mission; a tap claims it once, the reward pop-up
// closes and the card slides on to the next mission.
TEST_F(MissionsPlayTest, TheTaskCardClaimsItsMissionOnceAndMovesOn) {
  Start("restaurant-open");
  CloseSignIn();
  ASSERT_TRUE(Shown("taskCardItem"));
  EXPECT_EQ(TextOf("taskCardItem/taskName"), "建造餐厅");  // the world plays in Chinese
  EXPECT_TRUE(Shown("taskCardItem/completeTips"));
  const Marovia::BigNum coins = Coins();
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown("taskCardBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 3.0)) << "no reward pop-up";
  EXPECT_EQ(Coins() - coins, Marovia::BigNum(100));
  EXPECT_EQ(Save().GetDiamond() - diamonds, 2);
  // The card still shows the claimed mission under the pop-up: a second tap pays nothing.
  Tap("taskCardBtn");
  Run(0.5);
  EXPECT_EQ(Coins() - coins, Marovia::BigNum(100));
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([this] { return Missions().CurTaskCardId() == 900002; }, 5.0));
  EXPECT_EQ(TextOf("taskCardItem/taskName"), "将餐厅升级到2级");
  EXPECT_TRUE(Save().MissionSaveData->CompleteIds.ContainsKey(900001));
}

// The HUD's mission button opens the panel on the first main chapter: the claimable mission first,
// locked ones after it; the back key closes it once the rows have entered.
TEST_F(MissionsPlayTest, ThePanelListsTheChapterAndClosesOnTheBackKey) {
  Start("restaurant-open");
  CloseSignIn();
  Marovia::MissionPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->ItemType(), Marovia::MissionItemType::Main);
  EXPECT_EQ(panel->ChapteId(), 1);
  ASSERT_FALSE(panel->Infos().empty());
  EXPECT_EQ(panel->Infos().front()->MId, 900001);
  EXPECT_TRUE(Shown("MissionRow0/lockCon/ItemBtnCon/ItemBtn/giftIcon")) << "the claimable row leads";
  EXPECT_TRUE(Shown("MissionRow1/unLockCon")) << "a locked row says what it waits for";
  EXPECT_EQ(TextOf("missionChapterReward/progressText"), "0/6");
  // Claiming from the row closes the panel and pays the mission once.
  const Marovia::BigNum coins = Coins();
  const std::string hit = TapWhenShown("MissionRow0/lockCon/ItemBtnCon/ItemBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 3.0)) << hit;
  EXPECT_FALSE(PanelOpen("MissionPanel"));
  EXPECT_EQ(Coins() - coins, Marovia::BigNum(100));
  // The reward pop-up of a mission opens the panel again when it closes.
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([this] { return Panel() && Panel()->IsClose(); }, 5.0)) << "the panel did not come back";
  EXPECT_EQ(TextOf("missionChapterReward/progressText"), "1/6");
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("MissionPanel"); }, 2.0)) << "the back key left the panel open";
}

// Chapter 1 claimed below level 5, where chapter 2 opens: the panel comes back on the last
// chapter, whose card says there are no more missions, and still closes by its button and the back
// key, resuming the game.
TEST_F(MissionsPlayTest, ClaimingTheOnlyOpenChapterLandsOnTheLastChapterWhichStillCloses) {
  Start("chapter-one-done");
  CloseSignIn();
  ASSERT_NE(OpenPanel(), nullptr);
  EXPECT_EQ(Panel()->ChapteId(), 1) << "the claimable chapter leads";
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown("missionChapterReward/claimBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 3.0)) << "no reward pop-up";
  EXPECT_EQ(Save().GetDiamond() - diamonds, 20);
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([this] { return Panel() && Panel()->IsClose(); }, 5.0)) << "the panel came back locked";
  EXPECT_EQ(Panel()->ChapteId(), 4);
  EXPECT_TRUE(Shown("MissionRow0/text")) << "no no-more-missions card";
  EXPECT_FALSE(Shown("missionChapterReward/claimBtn"));
  auto paused = [] { return !Marovia::MaroviaManager::I().PauseOwner().empty(); };
  TapWhenShown("MissionPanel(Clone)/content/topBg/closeBtn");
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("MissionPanel"); }, 2.0)) << "the close button did nothing";
  EXPECT_FALSE(paused()) << Marovia::MaroviaManager::I().PauseOwner();
  ASSERT_NE(OpenPanel(), nullptr);
  EXPECT_EQ(Panel()->ChapteId(), 4);
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("MissionPanel"); }, 2.0)) << "the back key did nothing";
  EXPECT_FALSE(paused()) << Marovia::MaroviaManager::I().PauseOwner();
}

// The mission panel's small level pass card opens the level pass panel while the pass runs (the
// bundled switch is off: the overlay opens it; a closed pass's card leads nowhere).
TEST_F(MissionsPlayTest, TheSmallPassCardOpensTheLevelPass) {
  UseAssetsOverlay("play/level-pass-open");
  Start("restaurant-open");
  CloseSignIn();
  ASSERT_NE(OpenPanel(), nullptr);
  TapWhenShown("edPassCardSmallMono/goToEdPassBtn");
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("EdPassCardPanel"); }, 3.0)) << "the pass panel did not open";
}

}  // namespace
}  // namespace play
