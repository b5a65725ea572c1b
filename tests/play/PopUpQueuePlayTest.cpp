// The automatic pop-ups when a guide starts inside a pop-up's close: the reward of the cashier's
// mission starts the waiter's guide as it closes (tests/fixtures/saves/staff-reward), or takes the
// ship to level 3, its level-up panel and the new hull's panel follow, and the hull panel's close
// starts the waiter's guide (tests/fixtures/saves/staff-reward-level-up) or the guest area's guide,
// whose hole lies over the area's clear button that level 3 has just opened
// (tests/fixtures/saves/area-level-up); either way the queue lets go of the game. A ship saved at
// level 3 with only level 2's goods granted (tests/fixtures/saves/level-up-ungranted) gets its
// level-up panel and level 3's goods at launch.
#include <gtest/gtest.h>

#include <string>

#include "data/config/records/StaffOverviewRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/scope/ScopeService.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "engine/core/GameObject.h"
#include "engine/input/UiTestDriver.h"
#include "MonkeyWatch.h"
#include "engine/ui/Button.h"
#include "game/state/MaroviaManager.h"
#include "play/PlayWorld.h"
#include "tutorial/TutorialManager.h"
#include "ui/deck/LockAreaView.h"
#include "ui/staff/EmployeeManagementItem.h"

namespace play {
namespace {

using MaroviaCommon::TutMode;
constexpr const char* kGuideBg = "TutorialPanel(Clone)/bgBtn";
constexpr int32_t kGuestArea = 200002;
constexpr int32_t kWaiter = 300002;

class PopUpQueuePlayTest : public PlayTest {
 protected:
  static bool AtStep(TutMode mode, int32_t step) {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* tutorial = game ? game->Get<Marovia::TutorialManager>(false) : nullptr;
    return tutorial && tutorial->CurMode() == mode && tutorial->CurStep() == step;
  }
  // The queue holds the game only while one of its pop-ups is on screen.
  static bool QueueFree() {
    return !Marovia::AutoPopLayerManger::I().IsPopingPanel() &&
           Marovia::MaroviaManager::I().PauseOwner() != Marovia::AutoPopLayerManger::PauseId;
  }
  void CloseSignInIfUp() {
    if (RunUntil([] { return PanelOpenNamed("SignDayPanel"); }, 8.0)) TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
    Run(0.5);
  }
  // Plays the level-up panel through: its strip, then its rewards.
  // With `back`, the back key first: it ends at the panel, which stays among the shown ones.
  void ThroughLevelUpPanel(bool back = false) {
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("LevelUpdatePanel"); }, 10.0))
        << "no level-up panel; open: " << ::testing::PrintToString(OpenPanels())
        << "; queued: " << ::testing::PrintToString(Marovia::AutoPopLayerManger::I().QueuedNames())
        << "; busy: " << Marovia::AutoPopLayerManger::I().IsPopingPanel();
    if (back) {
      Run(1.0);
      Back();
      Run(0.5);
      EXPECT_TRUE(PanelOpenNamed("LevelUpdatePanel")) << "the key dropped it from the shown panels";
      EXPECT_FALSE(PanelOpenNamed("GameQuitPanel"));
    }
    Run(4.0);
    TapWhenShown("continueBtn");
    Run(3.0);
    TapWhenShown("continueBtn");
  }
  // The waiter's guide played to its end: the staff button, the waiter, the hire, the closing line.
  void PlayTheWaiterGuide() {
    Run(1.0);
    Tap(kGuideBg);
    ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 2); }, 2.0));
    Run(0.5);
    Tap("employeeManagementBtn");
    ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 4); }, 10.0));
    Run(0.5);
    engine::GameObject* hire = nullptr;
    for (Marovia::EmployeeManagementItem* item : engine::FindObjectsOfType<Marovia::EmployeeManagementItem>())
      if (item->Employee() && item->Employee()->EId == kWaiter && item->gameObject()->activeInHierarchy() && item->unlockBtn)
        hire = item->unlockBtn->gameObject();
    ASSERT_NE(hire, nullptr) << "the restaurant lists the waiter";
    const auto centre = engine::UiTestDriver::ScreenCenter(hire);
    ASSERT_TRUE(centre.has_value());
    engine::UiTestDriver::TapAt(*centre, Frame());
    ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 6); }, 10.0));
    TapWhenShown("content/actionBtn");
    ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 7); }, 5.0));
    Run(1.0);
    Tap(kGuideBg);
    ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0));
  }
  static int32_t LockRefreshes() {
    int32_t n = 0;
    for (Marovia::LockAreaView* view : engine::FindObjectsOfType<Marovia::LockAreaView>()) n += view->RefreshCount();
    return n;
  }
  // The missions panel's first row claimed: its reward pop-up shows.
  void ClaimTheFirstMissionRow() {
    TapWhenShown("missionBtn");
    ASSERT_TRUE(RunUntil([this] { return Shown("MissionRow0/lockCon/ItemBtnCon/ItemBtn"); }, 5.0)) << "no claimable row";
    Run(1.0);
    Tap("MissionRow0/lockCon/ItemBtnCon/ItemBtn");
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("GetRewardPanel"); }, 3.0)) << "no reward pop-up";
  }
  // The player taps until the pop-up has flown its rewards and closes.
  void CollectTheRewardPopUp() {
    for (int i = 0; i < 10 && PanelOpenNamed("GetRewardPanel"); ++i) {
      Run(1.0);
      Tap("GetRewardPanel(Clone)/bgBtn");
    }
  }
  // Claims the cashier's mission in the mission panel and collects its reward, which levels up.
  void ClaimTheLevellingReward() {
    ReachTheHullPanel();
    Run(3.5);  // it takes taps once its hull has changed
    Tap("ShipBodyLevelUpPanel(Clone)/bgBtn");
  }
  // The same up to the new hull's panel, shown; `back` presses the key on the level-up panel;
  // the reward pop-up is left open `linger` seconds first, its level's goods not yet granted.
  void ReachTheHullPanel(bool back = false, double linger = 0.0) {
    CloseSignInIfUp();
    ClaimTheFirstMissionRow();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Save().GetLv(), 3);
    if (linger > 0.0) {
      Run(linger);
      EXPECT_TRUE(PanelOpenNamed("GetRewardPanel"));
      EXPECT_EQ(Save().PropertySaveData->LvUpGrantedLv, 2) << "granted before its panel";
    }
    CollectTheRewardPopUp();
    ThroughLevelUpPanel(back);
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("ShipBodyLevelUpPanel"); }, 10.0)) << "no new-hull panel";
  }
};

// The back key over the level-up panel does nothing; over the new hull's panel nothing while the
// hull changes, then it closes the panel as a tap does. It never reaches the HUD, which would open
// the quit dialog over the pop-up and leave the panel on screen with the queue holding the game.
TEST_F(PopUpQueuePlayTest, TheBackKeyOverTheLevelUpPanelsOpensNoQuitDialog) {
  Start("staff-reward-level-up");
  ReachTheHullPanel(true);
  Back();
  Run(0.5);
  EXPECT_FALSE(PanelOpenNamed("GameQuitPanel"));
  EXPECT_TRUE(PanelOpenNamed("ShipBodyLevelUpPanel")) << "the hull is still changing";
  Run(3.5);
  Back();
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("ShipBodyLevelUpPanel"); }, 3.0)) << "the back key closes it";
  EXPECT_FALSE(Shown("ShipBodyLevelUpPanel(Clone)/bgBtn"));
  EXPECT_FALSE(PanelOpenNamed("GameQuitPanel"));
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 1); }, 10.0)) << "what its close starts follows";
  EXPECT_TRUE(QueueFree());
}

// A reward pop-up that raised the level hands the level-up panel on as it closes: left open a
// while, the level's goods wait for it (the watch over the flow waits with them), then come once.
TEST_F(PopUpQueuePlayTest, TheLevelUpWaitsForTheRewardPopUpThatRaisedTheLevelHoweverLongItStaysOpen) {
  Start("staff-reward-level-up");
  ReachTheHullPanel(false, runner::MonkeyWatch::kQueueLimit + 10.0);
  Run(3.5);
  Tap("ShipBodyLevelUpPanel(Clone)/bgBtn");
  EXPECT_EQ(Save().PropertySaveData->LvUpGrantedLv, 3) << "level 3's goods are granted";
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 1); }, 10.0)) << "the waiter's guide opens";
  PlayTheWaiterGuide();
}

TEST_F(PopUpQueuePlayTest, TheWaiterGuideStartedByTheHullPanelsCloseLeavesTheQueueFree) {
  Start("staff-reward-level-up");
  ClaimTheLevellingReward();
  EXPECT_EQ(Save().PropertySaveData->LvUpGrantedLv, 3) << "level 3's goods are granted";
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 1); }, 10.0)) << "the waiter's guide opens";
  EXPECT_TRUE(QueueFree()) << "the hull panel's close let the queue go although the guide hid every panel";
  PlayTheWaiterGuide();
  // What the queue still held comes up after the guide, and the game plays on.
  EXPECT_TRUE(RunUntil([] { return QueueFree() && Marovia::AutoPopLayerManger::I().PopDataList().empty(); }, 30.0) ||
              !OpenPanels().empty())
      << "the queue holds entries with nothing on screen";
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty() || !OpenPanels().empty()) << "the game stays paused";
}

// Level 3 opens the second deck: after the waiter's guide its panel comes up. The back key while
// its cards fly in changes nothing and leaves it among the shown panels; once they have landed the
// key continues as its button does, and the queue lets go of the game.
TEST_F(PopUpQueuePlayTest, TheBackKeyOverTheNewDecksPanelContinuesAsItsButtonDoes) {
  Start("staff-reward-level-up");
  ClaimTheLevellingReward();
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 1); }, 10.0)) << "the waiter's guide opens";
  PlayTheWaiterGuide();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("FloorUnlockNewPanel"); }, 10.0)) << "no new deck's panel";
  Back();
  Run(0.2);
  EXPECT_TRUE(PanelOpenNamed("FloorUnlockNewPanel")) << "the key dropped it from the shown panels";
  EXPECT_FALSE(PanelOpenNamed("GameQuitPanel"));
  Run(3.0);
  ASSERT_TRUE(PanelOpenNamed("FloorUnlockNewPanel")) << "it closed by itself";
  Back();
  ASSERT_TRUE(RunUntil([this] { return !Shown("FloorUnlockNewPanel(Clone)"); }, 3.0)) << "the back key leaves it on screen";
  EXPECT_FALSE(PanelOpenNamed("GameQuitPanel"));
  EXPECT_TRUE(RunUntil([] { return QueueFree(); }, 10.0)) << "the queue holds the game";
}

// The cashier's reward without a level-up (tests/fixtures/saves/staff-reward): the reward pop-up's
// own close starts the waiter's guide, which hides every panel, the pop-up too.
TEST_F(PopUpQueuePlayTest, TheWaiterGuideStartedByTheRewardPopUpsCloseLeavesTheQueueFree) {
  Start("staff-reward");
  CloseSignInIfUp();
  ClaimTheFirstMissionRow();
  if (HasFatalFailure()) return;
  CollectTheRewardPopUp();
  EXPECT_EQ(Save().GetLv(), 2);
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 1); }, 10.0)) << "the waiter's guide opens";
  EXPECT_TRUE(QueueFree()) << "the reward pop-up's close let the queue go although the guide hid it";
  PlayTheWaiterGuide();
  EXPECT_TRUE(RunUntil([] { return QueueFree(); }, 10.0) || !OpenPanels().empty());
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty() || !OpenPanels().empty()) << "the game stays paused";
}

// The same guide with the destination map open under the missions: the guide's hide of every
// panel takes the map, whose hold on the camera must go with it, however the guide then ends.
TEST_F(PopUpQueuePlayTest, TheDestinationMapHiddenByTheWaiterGuideLetsTheCameraGo) {
  Start("staff-reward");
  CloseSignInIfUp();
  TapWhenShown("sailBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("PortPanel"); }, 5.0)) << "no destination map";
  Run(1.0);
  ClaimTheFirstMissionRow();
  if (HasFatalFailure()) return;
  CollectTheRewardPopUp();
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 1); }, 10.0)) << "the waiter's guide opens";
  EXPECT_FALSE(PanelOpen("PortPanel")) << "the guide left the map open";
  TapWhenShown("TutorialPanel(Clone)/skipBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0)) << "the skip left the guide up";
  auto* camera = Vosk::Service<Marovia::SceneViewCtrl>(Marovia::MaroviaManager::I().Scope());
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(RunUntil([camera] { return !camera->IsPaused(); }, 5.0)) << "the camera stays held by the hidden map";
}

TEST_F(PopUpQueuePlayTest, TheAreaGuideAfterTheLevelUpPointsAtTheOpenedLockAndFreesTheGame) {
  Start("area-level-up");
  Run(1.0);
  const int32_t refreshes = LockRefreshes();
  ClaimTheLevellingReward();
  EXPECT_GT(LockRefreshes(), refreshes) << "the level-up refreshes the lock areas";
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ClearArea, 1); }, 10.0)) << "the area guide opens";
  EXPECT_TRUE(QueueFree());
  Run(1.0);
  Tap(kGuideBg);
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ClearArea, 3); }, 10.0)) << "the camera reaches the area";
  Run(0.5);
  // The level-up refreshed the lock: it offers its clear button now.
  ASSERT_NE(FindShown("AreaName_200002(Clone)/ClearButton/Clear"), nullptr) << "the lock still waits for level 3";
  EXPECT_FALSE(Shown("AreaName_200002(Clone)/ClearButton/Lock"));
  Tap("AreaName_200002(Clone)/ClearButton/Clear");
  EXPECT_TRUE(Save().IsAreaUnlock(kGuestArea));
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ClearArea, 4); }, 2.0));
  Run(1.0);
  Tap(kGuideBg);
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0));
  EXPECT_TRUE(RunUntil([] { return QueueFree(); }, 10.0) || !OpenPanels().empty());
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty() || !OpenPanels().empty()) << "the game stays paused";
}

TEST_F(PopUpQueuePlayTest, ALevelWhoseGoodsWereNeverGrantedGetsItsPanelAtLaunch) {
  Start("level-up-ungranted");
  // The fixture's 5 certificates; the panel grants as it shows, while the game starts.
  const int32_t certificates = 5;
  CloseSignInIfUp();
  ThroughLevelUpPanel();
  Run(2.0);
  EXPECT_EQ(Save().PropertySaveData->LvUpGrantedLv, 3);
  EXPECT_EQ(Save().PropertySaveData->EmployeeCertificate - certificates, 1) << "level 3's staff certificate";
  EXPECT_FALSE(PanelOpen("LevelUpdatePanel"));
  // Granted once: the next launch shows no level-up panel.
  Restart();
  Run(8.0);
  EXPECT_FALSE(PanelOpen("LevelUpdatePanel"));
  EXPECT_EQ(Save().PropertySaveData->EmployeeCertificate - certificates, 1);
}

}  // namespace
}  // namespace play
