// The tutorial director against a recording overlay: the running mode and step, which tutorials
// may be skipped, chaining on completion, the start of a game, the first-play triggers and the
// guards of their step hooks, and the repairs of old saves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/timers/LTimer.h"
#include "data/profile/UserManager.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/popup/AutoPopLayerManger.h"
#include "framework/support/ScopeFixtures.h"
#include "support/WorldTest.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/RecordingTutorialOverlay.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanelMsg.h"
#include "ui/hud/common/EmptyUIExecutor.h"

namespace Marovia {
namespace {

using MaroviaCommon::TutMode;
using Msg = testsupport::RecordingTutorialOverlay::Message;
// The id the recording overlay stores for a show, so shows and messages can be compared in one
// list.
constexpr int32_t kShow = -1;
constexpr int32_t kNext = static_cast<int32_t>(TutorialPanelMsg::TutorialNextStep);
constexpr int32_t kParas = static_cast<int32_t>(TutorialPanelMsg::SetTutParas);
constexpr int32_t kEnd = static_cast<int32_t>(TutorialPanelMsg::HideTutorialPanel);

// Runs the real director in a scope of its own, with the overlay and the empty panel replaced by
// recorders. Tests set save flags and the overlay's mode, call the director, and read what reached
// the overlay.
class TutorialDirectorTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because the rects made below are game objects of its world.
    WorldTest::SetUp();
    save = std::make_shared<MaroviaSaveModel>();
    // A fresh record has its tutorial flags clear, which is the state of a new game; each test
    // sets just the flags it needs.
    save->TutorialData = std::make_shared<TutorialData>();
    save->SolicitingSaveData = std::make_shared<SolicitingSaveData>();
    overlay = std::make_shared<testsupport::RecordingTutorialOverlay>();
    // With this on, a show makes the overlay report the new mode at step 1, so the director reads
    // back its own effect as it would from a real panel.
    overlay->followShows = true;
    blank = std::make_shared<testsupport::RecordingExecutor<EmptyUIExecutor>>();
    users = std::make_shared<UserManager>();
    director = std::make_shared<TutorialManager>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(save).As<Vosk::IModel>();
      // The recorders are registered under the types they replace, so that a lookup by the game's
      // own class finds them.
      s.Register<TutorialPanelExecutor>(overlay).As<Vosk::IExecutor>();
      s.Register<EmptyUIExecutor>(blank).As<Vosk::IExecutor>();
      s.Register(users).As<Vosk::IExecutor>();
      s.Register(director).As<Vosk::IExecutor>();
    });
    // The running version is passed for both arguments, so the player counts as new; the old-user
    // test overwrites FirstVersion.
    users->UserData = std::make_shared<UserData>(engine::Application::version(), engine::Application::version());
    LTimer::Instance().Launch();
    sail = Rect("sail");
    floor1 = Rect("floor1");
    mission = Rect("mission");
  }
  void TearDown() override {
    // The scope goes before the world it was built in, the reverse of SetUp.
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }

  // This method hides the type of the same name inside the fixture, which is why the type is
  // written with its class.
  static TutorialManager::Rect Rect(const char* name) {
    return TutorialManager::Rect(engine::GameObject::Create(name)->AddComponent<engine::RectTransform>());
  }
  static void Run(float seconds) {
    // Time moves in steps of 0.05 s. The small margin keeps rounding in the sum from adding a
    // step: Run(0.2f) makes four steps even if t ends a hair under 0.2.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // The arguments go by position: sail, mission, port, first floor, speed-up, resident replacement
  // and employee management. The empty ones are rects these tests do not look at.
  void Start() { director->StartTutorial(sail, mission, {}, floor1, {}, {}, {}); }
  // The modes of the shows so far, in order.
  std::vector<TutMode> Shown() const {
    // Messages other than shows are left out, since the argument 0 of those need not be a mode.
    std::vector<TutMode> modes;
    for (const Msg& m : overlay->messages)
      if (m.id == kShow) modes.push_back(sys::ArgAt<TutMode>(m.args, 0));
    return modes;
  }
  // Shows appear here too, as kShow, so an expected list without it also proves that no panel was
  // shown.
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const Msg& m : overlay->messages) ids.push_back(m.id);
    return ids;
  }
  // Puts the overlay in the middle of a tutorial without a show, and forgets earlier messages so
  // that the next check sees only what follows.
  void Running(TutMode mode, int32_t step) {
    overlay->mode = mode;
    overlay->step = step;
    overlay->messages.clear();
  }
  // Tests that run a table assign a new TutorialData through the pointer instead of replacing it,
  // so the record the director reaches through the save remains the same object.
  TutorialData& flags() { return *save->TutorialData; }

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<testsupport::RecordingTutorialOverlay> overlay;
  std::shared_ptr<testsupport::RecordingExecutor<EmptyUIExecutor>> blank;
  std::shared_ptr<UserManager> users;
  std::shared_ptr<TutorialManager> director;
  TutorialManager::Rect sail, floor1, mission;
};

TEST_F(TutorialDirectorTest, ModeAndStepComeFromTheOverlayAndReadNoneWithoutOne) {
  // This director belongs to no scope, so it has no overlay to ask and falls back to None and step
  // 0.
  TutorialManager alone;
  EXPECT_EQ(alone.CurMode(), TutMode::None);
  EXPECT_EQ(alone.CurStep(), 0);
  EXPECT_FALSE(TutorialManager::Runs(&alone));
  Running(TutMode::Recruit, 4);
  EXPECT_EQ(director->CurMode(), TutMode::Recruit);
  EXPECT_EQ(director->CurStep(), 4);
  EXPECT_FALSE(director->IsManualOperationMode());
  Running(TutMode::ManualOperation, 1);
  EXPECT_TRUE(director->IsManualOperationMode());
}

// The first-play tutorials in the table must be played through. None is refused as well, so a
// caller gets false when nothing runs.
TEST_F(TutorialDirectorTest, OnlyTheOptionalTutorialsCanBeSkipped) {
  struct Case {
    TutMode mode;
    bool skippable;
  };
  for (Case c : {Case{TutMode::None, false}, {TutMode::Prologue, false}, {TutMode::Recruit, false},
                 {TutMode::Leaderboard, false}, {TutMode::MissionReward, false}, {TutMode::DIY, true},
                 {TutMode::Setport, true}, {TutMode::ClearArea, true}, {TutMode::RecruitEmployee, true},
                 {TutMode::ResidentVisitor, true}, {TutMode::PortInvest, true}, {TutMode::FindGoods, true},
                 {TutMode::ActivityMerge, true}, {TutMode::EndlessGift, true}, {TutMode::GuestLottery, true}})
    EXPECT_EQ(director->CanSkip(c.mode), c.skippable) << sys::EnumToString(c.mode);
}

TEST_F(TutorialDirectorTest, ACompletedTutorialOpensTheNextOfTheChainWhenItsFlagIsClear) {
  struct Case {
    TutMode completed;
    std::function<void(TutorialData&)> flagsSet;
    // Empty when completing the tutorial must open nothing.
    std::optional<TutMode> opens;
  };
  const std::vector<Case> cases = {
      {TutMode::Prologue, [](TutorialData& d) { d.Prologue = true; }, TutMode::FirstFloor},
      {TutMode::Prologue, [](TutorialData& d) { d.Prologue = d.FirstFloor = true; }, std::nullopt},
      {TutMode::FirstFloor, [](TutorialData& d) { d.Prologue = d.FirstFloor = true; }, TutMode::BuildRestaurant},
      {TutMode::BuildRestaurant, [](TutorialData& d) { d.FirstFloor = d.BuildRestaurant = true; }, TutMode::Recruit},
      {TutMode::Recruit, [](TutorialData& d) { d.Recruit = true; }, std::nullopt},
      {TutMode::ManualOperation, [](TutorialData& d) { d.Recruit = d.ManualOperation = true; }, TutMode::MissionReward},
      {TutMode::MissionReward, [](TutorialData& d) { d.ManualOperation = d.MissionReward = true; }, std::nullopt},
  };
  for (const Case& c : cases) {
    *save->TutorialData = TutorialData();
    // The flags are set by hand before the completion message: the director reads them to choose
    // what follows. After Prologue with FirstFloor clear it opens FirstFloor; with FirstFloor set
    // it opens nothing.
    c.flagsSet(flags());
    // The show of the case before left the overlay in its mode, as followShows is on, so each case
    // starts from None again.
    Running(TutMode::None, 0);
    director->Invoke(TutorialManager::TutorialComplete, sys::MakeArgs(c.completed));
    std::vector<TutMode> expected;
    if (c.opens) expected.push_back(*c.opens);
    EXPECT_EQ(Shown(), expected) << sys::EnumToString(c.completed);
  }
  // One director serves the whole table, so this checks the value left at the end, not which case
  // set it.
  EXPECT_TRUE(director->ShowMissionCompleteToast);
}

TEST_F(TutorialDirectorTest, WhenNoTutorialFollowsTheNextQueuedPanelShows) {
  // The queue is reached through a global instance that outlives this test, so it gets the test's
  // scope here and loses it at the end, before TearDown disposes of the scope.
  AutoPopLayerManger::I().SetLifeScope(scope.get());
  struct Case {
    const char* what;
    TutMode completed;
    bool firstFloorDone;
    int32_t shows;
  };
  for (Case c : {Case{"the deck tutorial opens instead", TutMode::Prologue, false, 0},
                 Case{"the chain has nothing to open", TutMode::Prologue, true, 1},
                 Case{"a tutorial outside the chain", TutMode::SecondSail, true, 1}}) {
    *save->TutorialData = TutorialData();
    flags().Prologue = true;
    // This flag decides the first two cases: while it is clear, the end of the prologue opens the
    // deck tutorial and the queue has to wait.
    flags().FirstFloor = c.firstFloorDone;
    Running(TutMode::None, 0);
    auto queued = std::make_shared<testsupport::RecordingExecutor<EmptyUIExecutor>>();
    // The queue is given a raw pointer, while the executor lives only for this turn of the loop.
    AutoPopLayerManger::I().Insert2PopList(queued.get(), {});
    director->Invoke(TutorialManager::TutorialComplete, sys::MakeArgs(c.completed));
    EXPECT_EQ(queued->ShowCount(), c.shows) << c.what;
    // Emptied while the executor still exists. In the first case it was never shown, so its entry
    // would otherwise outlast it and reach the next case.
    AutoPopLayerManger::I().Clear();
  }
  AutoPopLayerManger::I().SetLifeScope(nullptr);
}

TEST_F(TutorialDirectorTest, TheRecruitTutorialOpensWithTheSailButtonFromTheStart) {
  // Three flags set and Recruit clear: the save of a player who stopped just before recruiting.
  flags().FirstFloor = flags().BuildRestaurant = flags().Prologue = true;
  Start();
  // No time has passed since the start, so this tutorial opens at once, unlike the prologue with
  // its wait.
  ASSERT_EQ(Shown(), std::vector<TutMode>{TutMode::Recruit});
  const sys::Args& args = overlay->messages.back().args;
  // After the mode, the show carries a text key and then the rect to point at.
  EXPECT_EQ(sys::ArgAt<std::string>(args, 1), "Guide_text_5");
  EXPECT_EQ(sys::ArgAt<TutorialManager::Rect>(args, 2).Get(), sail.Get());
}

TEST_F(TutorialDirectorTest, OtherMessagesAndAnswersChangeNothing) {
  // The id is not that of a completion, so the mode that comes with it must not be taken for a
  // finished tutorial.
  director->Invoke(5, sys::MakeArgs(TutMode::Prologue));
  EXPECT_TRUE(overlay->messages.empty());
  // An unknown question gets the caller's default back. The answer is wrapped in an argument list
  // so that ArgAt can unpack it.
  EXPECT_EQ(sys::ArgAt<int32_t>(sys::Args{director->InvokeReturn(1, std::any(int32_t{7}), {})}, 0), 7);
}

TEST_F(TutorialDirectorTest, ANewGameOpensThePrologueHalfASecondAfterTheStart) {
  Start();
  EXPECT_TRUE(overlay->messages.empty());
  // The empty panel is shown right away, while the prologue itself is still waiting.
  EXPECT_EQ(blank->ShowCount(), 1);
  Run(0.4f);
  EXPECT_TRUE(overlay->messages.empty());
  // 0.4 s and 0.2 s make 0.6 s, just past the half second; the check before it proves that the
  // show does not come early.
  Run(0.2f);
  ASSERT_EQ(Shown(), std::vector<TutMode>{TutMode::Prologue});
  const sys::Args& args = overlay->messages.back().args;
  // The prologue passes several text keys as a shared list, where the recruit tutorial passes a
  // single string.
  auto keys = sys::ArgAt<std::shared_ptr<std::vector<std::string>>>(args, 1);
  EXPECT_EQ(*keys, (std::vector<std::string>{"Guide_text_1", "Guide_text_41", "Guide_text_29"}));
  EXPECT_EQ(sys::ArgAt<TutorialManager::Rect>(args, 2).Get(), floor1.Get());
  EXPECT_EQ(director->CurMode(), TutMode::Prologue);
}

TEST_F(TutorialDirectorTest, EachFirstPlayTriggerNeedsTheFlagBeforeItAndItsOwnClear) {
  struct Case {
    const char* what;
    std::function<void(TutorialData&)> flagsSet;
    std::function<void(TutorialManager&)> trigger;
    // Whether the trigger shows its tutorial with these flags; no case may give more than one
    // show.
    bool opens;
  };
  // The triggers are named once here because most of them serve several rows that differ only in
  // their flags.
  auto first = [](TutorialManager& t) { t.FirstFloor(); };
  auto build = [](TutorialManager& t) { t.BuildRestaurant(); };
  auto recruit = [](TutorialManager& t) { t.BeginRecruit({}); };
  auto mission = [](TutorialManager& t) { t.MissionReward(); };
  const std::vector<Case> cases = {
      {"first floor", [](TutorialData& d) { d.Prologue = true; }, first, true},
      {"first floor before the prologue", [](TutorialData&) {}, first, false},
      {"first floor done", [](TutorialData& d) { d.Prologue = d.FirstFloor = true; }, first, false},
      {"restaurant", [](TutorialData& d) { d.FirstFloor = true; }, build, true},
      {"restaurant before the deck", [](TutorialData&) {}, build, false},
      {"recruit", [](TutorialData& d) { d.BuildRestaurant = true; }, recruit, true},
      {"recruit done", [](TutorialData& d) { d.BuildRestaurant = d.Recruit = true; }, recruit, false},
      {"mission", [](TutorialData& d) { d.ManualOperation = true; }, mission, true},
      {"mission before serving", [](TutorialData&) {}, mission, false},
      {"manual operation without a tutorial visitor", [](TutorialData& d) { d.Recruit = true; },
       [](TutorialManager& t) { t.ManualOperation(); }, false},
  };
  for (const Case& c : cases) {
    *save->TutorialData = TutorialData();
    // Only the flags named in the row are set. "restaurant" therefore opens with FirstFloor alone,
    // without Prologue: a trigger looks at the flag just before its own, not at the whole chain.
    c.flagsSet(flags());
    // Clears the mode and the show left by the row before, which would otherwise be counted again.
    Running(TutMode::None, 0);
    c.trigger(*director);
    EXPECT_EQ(Shown().size(), c.opens ? 1u : 0u) << c.what;
  }
}

TEST_F(TutorialDirectorTest, StepHooksMoveTheOverlayOnOnlyAtTheirStep) {
  // A hook named for a step acts while the overlay is still at the step before: FirstFloorStep2
  // needs step 1, RecruitStep9 needs step 8. The rows marked early or later call it at a
  // neighbouring step and expect silence.
  struct Case {
    const char* what;
    TutMode mode;
    int32_t step;
    std::function<void(TutorialManager&)> hook;
    // The ids in the exact order sent. The order differs between hooks: the free advert moves on
    // and then sends its parameters, the pay bubble sends them first.
    std::vector<int32_t> sent;
  };
  const std::vector<Case> cases = {
      {"deck button", TutMode::FirstFloor, 1, [](TutorialManager& t) { t.FirstFloorStep2(); }, {kNext}},
      {"deck button later", TutMode::FirstFloor, 2, [](TutorialManager& t) { t.FirstFloorStep2(); }, {}},
      {"deck button in another mode", TutMode::Recruit, 1, [](TutorialManager& t) { t.FirstFloorStep2(); }, {}},
      {"build button", TutMode::BuildRestaurant, 3, [](TutorialManager& t) { t.BuildRestaurantStep4({}); }, {kNext}},
      {"build tapped", TutMode::BuildRestaurant, 4, [](TutorialManager& t) { t.BuildRestaurantStep5(); }, {kNext}},
      {"recruit panel", TutMode::Recruit, 2, [](TutorialManager& t) { t.RecruitStep3({}); }, {kNext}},
      {"recruit panel early", TutMode::Recruit, 1, [](TutorialManager& t) { t.RecruitStep3({}); }, {}},
      {"free advert", TutMode::Recruit, 4, [](TutorialManager& t) { t.RecruitStep5({}); }, {kNext, kParas}},
      {"explanation without an action", TutMode::Recruit, 7, [](TutorialManager& t) { t.RecruitStep8(nullptr); }, {kNext}},
      {"confirm", TutMode::Recruit, 8, [](TutorialManager& t) { t.RecruitStep9({}); }, {kNext, kParas}},
      {"recruit end", TutMode::Recruit, 10, [](TutorialManager& t) { t.RecruitEnd(); }, {kNext}},
      {"pay bubble", TutMode::ManualOperation, 7, [](TutorialManager& t) { t.ManualOperation_Step8(nullptr); },
       {kParas, kNext}},
      {"paid", TutMode::ManualOperation, 9, [](TutorialManager& t) { t.ManualOperation_Step10(); }, {kNext}},
      {"mission button", TutMode::MissionReward, 2, [](TutorialManager& t) { t.MissionRewardStep3(); }, {kNext}},
      {"claim button", TutMode::MissionReward, 3, [](TutorialManager& t) { t.MissionRewardStep4({}); }, {kNext}},
      {"claimed", TutMode::MissionReward, 4, [](TutorialManager& t) { t.MissionRewardStep5(); }, {kNext}},
      {"reward closed", TutMode::MissionReward, 5, [](TutorialManager& t) { t.MissionRewardStep6(); }, {kNext}},
      {"reward closed early", TutMode::MissionReward, 4, [](TutorialManager& t) { t.MissionRewardStep6(); }, {}},
      {"nothing to claim", TutMode::MissionReward, 3, [](TutorialManager& t) { t.MissionRewardNothingToClaim(); }, {kEnd}},
      {"nothing to claim once pointed", TutMode::MissionReward, 4,
       [](TutorialManager& t) { t.MissionRewardNothingToClaim(); }, {}},
  };
  for (const Case& c : cases) {
    // The list is emptied and the step set again for each row, because a next-step message moves
    // the recording overlay on.
    Running(c.mode, c.step);
    c.hook(*director);
    EXPECT_EQ(Ids(), c.sent) << c.what;
  }
  // The mission button checks only the step: the message names its own mode, which the overlay
  // of another tutorial ignores.
  Running(TutMode::Recruit, 2);
  director->MissionRewardStep3();
  ASSERT_EQ(Ids(), std::vector<int32_t>{kNext});
  EXPECT_EQ(sys::ArgAt<TutMode>(overlay->messages[0].args, 0), TutMode::MissionReward);
  // The message names MissionReward while the overlay runs Recruit, so the step stays at 2 instead
  // of going to 3.
  EXPECT_EQ(overlay->step, 2);
}

// A guide whose goal is reached without its own button keeps its flag all the same: else it plays
// again at each launch, and the mission guide, which waits for it, never starts.
TEST_F(TutorialDirectorTest, AGoalReachedAnotherWayMarksTheGuideDone) {
  flags().Recruit = true;
  Running(TutMode::ManualOperation, 9);
  // No completion message is sent in this test, so the flag checked next can only come from the
  // hook itself.
  director->ManualOperation_Step10();
  EXPECT_TRUE(flags().ManualOperation) << "the passenger paid without the guide's helper";
  // The reward it would point at was taken already: the mission guide ends, done, and stays so.
  Running(TutMode::MissionReward, 3);
  // At step 3 the guide has not yet pointed at the claim button, so it can still be ended from
  // here.
  director->MissionRewardNothingToClaim();
  EXPECT_TRUE(flags().MissionReward);
  EXPECT_TRUE(flags().MissionRewardMark);
  // Set directly instead of through Running, to leave the trigger free to open. With
  // ManualOperation set and no tutorial running, only the MissionReward flag holds the guide back.
  // The closing message is still in the list, but Shown() skips it.
  overlay->mode = TutMode::None;
  director->MissionReward();
  EXPECT_TRUE(Shown().empty()) << "not shown again";
}

TEST_F(TutorialDirectorTest, TheRecruitExplanationRunsItsActionOnlyAtItsStep) {
  int32_t runs = 0;
  // Step 6 must not run the action and step 7 must run it once, so the total of 1 covers both.
  for (int32_t step : {6, 7}) {
    Running(TutMode::Recruit, step);
    director->RecruitStep8([&runs] { ++runs; });
  }
  EXPECT_EQ(runs, 1);
}

TEST_F(TutorialDirectorTest, DelayedHooksTestTheirStepBeforeTheWaitAndSendAfterIt) {
  struct Case {
    const char* what;
    TutMode mode;
    int32_t step;
    std::function<void(TutorialManager&)> hook;
    // The seconds between the call of the hook and its message.
    float wait;
    std::vector<int32_t> sent;
  };
  const std::vector<Case> cases = {
      {"construction done", TutMode::BuildRestaurant, 5, [](TutorialManager& t) { t.BuildRestaurantStep6(); }, 0.5f,
       {kNext}},
      {"construction done early", TutMode::BuildRestaurant, 4, [](TutorialManager& t) { t.BuildRestaurantStep6(); },
       0.5f, {}},
      {"order bubble", TutMode::ManualOperation, 1, [](TutorialManager& t) { t.ManualOperation_Step2(nullptr); }, 0.5f,
       {kParas, kNext}},
      {"operation view", TutMode::ManualOperation, 3, [](TutorialManager& t) { t.ManualOperation_Step4(nullptr); },
       0.7f, {kParas, kNext}},
      {"food shown", TutMode::ManualOperation, 5, [](TutorialManager& t) { t.ManualOperation_Step6(nullptr); }, 0.5f,
       {kParas, kNext}},
  };
  for (const Case& c : cases) {
    Running(c.mode, c.step);
    // The overlay now only records and moves no step by itself, so the step during the wait is the
    // one the test sets.
    overlay->followShows = false;
    c.hook(*director);
    // The step moving on during the wait does not stop the message.
    overlay->step = c.step + 1;
    // Stops 0.1 s short of the wait, and the next run ends 0.05 s past it. For a wait of 0.5 s the
    // checks fall at 0.4 s and 0.55 s, so a message that is early or late fails the row.
    Run(c.wait - 0.1f);
    EXPECT_TRUE(overlay->messages.empty()) << c.what;
    Run(0.15f);
    // For the row with an early step the list is still empty here, after the full wait, so the
    // refused hook is not merely postponed.
    EXPECT_EQ(Ids(), c.sent) << c.what;
  }
}

TEST_F(TutorialDirectorTest, StartRepairsTheMissionMarkAndClearsAnUnfinishedRecruitment) {
  // The mark is set without MissionReward itself, a state the repair has to bring into line.
  flags().MissionRewardMark = true;
  // Two room records with Recruit clear stand for a recruitment that was begun and not finished.
  save->SolicitingSaveData->RoomInfos.resize(2);
  director->HandleOldUserData();
  EXPECT_TRUE(flags().MissionReward);
  // The repair touches the flag that belongs to the mark and does not close the tutorials before
  // it.
  EXPECT_FALSE(flags().Prologue);
  EXPECT_TRUE(save->SolicitingSaveData->RoomInfos.empty());
  // Once recruiting is done the record is kept.
  flags().Recruit = true;
  // The same call now meets a finished recruitment, so the record must survive it.
  save->SolicitingSaveData->RoomInfos.resize(1);
  director->HandleOldUserData();
  EXPECT_EQ(save->SolicitingSaveData->RoomInfos.size(), 1u);
}

TEST_F(TutorialDirectorTest, AnOldUserHasEveryTutorialButTwoClosedBeforeTheStart) {
  // A first version other than the running one is what makes this player an old user; the flags
  // themselves are still clear.
  users->UserData->FirstVersion = "0.9.0";
  // Has to come before Start(), which would find a new game's flags and set the prologue going.
  director->HandleOldUserData();
  Start();
  // Twice the prologue's half-second wait, so a delayed show would have arrived by now.
  Run(1.0f);
  EXPECT_TRUE(overlay->messages.empty());
  TutorialData& d = flags();
  EXPECT_TRUE(d.Prologue && d.FirstFloor && d.BuildRestaurant && d.Recruit && d.ManualOperation && d.MissionReward &&
              d.DIY && d.ResidentVisitor && d.JigsawPuzzle && d.EndlessGift);
  // These two flags are left clear by the repair, so an old user can still meet both tutorials.
  EXPECT_FALSE(d.AutoResidentVisitor);
  EXPECT_FALSE(d.SkinShop);
}

}  // namespace
}  // namespace Marovia
