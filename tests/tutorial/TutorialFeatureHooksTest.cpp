// The feature, activity and merge tutorials of the director against a recording overlay: the guard
// of every step hook, the hooks that may advance more than once, the delayed resident step, and
// the triggers that set their flag as they open.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "data/profile/UserManager.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/support/ScopeFixtures.h"
#include "game/state/MaroviaManager.h"
#include "support/WorldTest.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/RecordingTutorialOverlay.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanelMsg.h"
#include "ui/hud/common/EmptyUIExecutor.h"

namespace Marovia {
namespace {

using MaroviaCommon::TutMode;
using FeatureMsg = testsupport::RecordingTutorialOverlay::Message;
// The id expected in Ids() where a trigger opens the overlay. The three below are TutorialPanelMsg
// values, cast because recorded ids are compared as plain int32_t.
constexpr int32_t kFeatureShow = -1;
constexpr int32_t kFeatureNext = static_cast<int32_t>(TutorialPanelMsg::TutorialNextStep);
constexpr int32_t kFeatureParas = static_cast<int32_t>(TutorialPanelMsg::SetTutParas);
constexpr int32_t kFeatureHide = static_cast<int32_t>(TutorialPanelMsg::HideTutorialPanel);

// Runs the real director against a bare save model and an overlay that records what it is sent. A
// test chooses the mode and step with Running, calls a director method, then compares Ids() and
// the save flags. No overlay script takes part here, so nothing but the director's own guards
// decides what is sent.
class TutorialFeatureHooksTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    save = std::make_shared<MaroviaSaveModel>();
    save->TutorialData = std::make_shared<TutorialData>();
    overlay = std::make_shared<testsupport::RecordingTutorialOverlay>();
    overlay->followShows = true;
    director = std::make_shared<TutorialManager>();
    // The director reaches the save and the overlay through this scope. The fixture keeps its own
    // pointers to the same objects, so a test can change a flag or a step and the director's next
    // guard sees it.
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(save).As<Vosk::IModel>();
      // The recorder stands in under the TutorialPanelExecutor type, so whatever the director
      // sends to the tutorial panel lands in overlay->messages.
      s.Register<TutorialPanelExecutor>(overlay).As<Vosk::IExecutor>();
      s.Register(director).As<Vosk::IExecutor>();
    });
    rect = TutorialManager::Rect(engine::GameObject::Create("featureTarget")->AddComponent<engine::RectTransform>());
  }
  void TearDown() override {
    // Some hooks leave the game paused under the director's id, and the manager is reached through
    // I() rather than owned by the fixture. Lifting the pause here keeps it out of the next test.
    MaroviaManager::I().ForceResume();
    // Reverses SetUp: the scope and its services go while the world they were built on still
    // stands.
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // Advances the engine in frames of 0.05 s. The small margin keeps float rounding from adding a
  // frame: 0.3 gives 6 steps and 0.15 gives 3, which the 400 ms check relies on.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // Puts the overlay at a mode and step without any show, and drops what was recorded, so Ids()
  // covers just what follows. Flags and the pause stay as they are; a test that needs clear flags
  // has to reset them itself.
  void Running(TutMode mode, int32_t step) {
    overlay->mode = mode;
    overlay->step = step;
    overlay->messages.clear();
  }
  // Keeps the order of sending, so a comparison with Ids() also fails on a swapped or repeated
  // message.
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const FeatureMsg& m : overlay->messages) ids.push_back(m.id);
    return ids;
  }
  TutorialData& flags() { return *save->TutorialData; }

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<testsupport::RecordingTutorialOverlay> overlay;
  std::shared_ptr<TutorialManager> director;
  TutorialManager::Rect rect;
};

// Each row is a fresh start: clear flags, a mode and step, one hook call. A hook numbered n waits
// for the overlay to stand at n - 1, so DIYStep4 sends at step 3 and stays silent at 2. The groups
// differ in what else counts: the mode as well, the step alone, or a flag together with either.
TEST_F(TutorialFeatureHooksTest, EachHookSendsOnlyUnderItsGuard) {
  using T = TutorialManager;
  // The flags are prepared by flagsSet, and sent is the exact list of ids expected in order; an
  // empty list means the guard refused.
  struct Case {
    const char* what;
    TutMode mode;
    int32_t step;
    std::function<void(TutorialData&)> flagsSet;
    std::function<void(T&, T::Rect)> hook;
    std::vector<int32_t> sent;
  };
  // For rows that need every flag clear, which the reset at the top of the loop already provides.
  auto none = [](TutorialData&) {};
  const std::vector<Case> cases = {
      // mode and step
      {"decoration button", TutMode::DIY, 3, none, [](T& t, T::Rect r) { t.DIYStep4(r); }, {kFeatureNext}},
      {"decoration button early", TutMode::DIY, 2, none, [](T& t, T::Rect r) { t.DIYStep4(r); }, {}},
      {"decoration tapped", TutMode::DIY, 4, none, [](T& t, T::Rect) { t.DIYStep5(); }, {kFeatureNext}},
      {"decoration item", TutMode::DIY, 7, none, [](T& t, T::Rect r) { t.DIYStep8(r); }, {kFeatureNext}},
      {"buy button", TutMode::DIY, 8, none, [](T& t, T::Rect r) { t.DIYStep9(r); }, {kFeatureNext}},
      {"back button", TutMode::DIY, 9, none, [](T& t, T::Rect r) { t.DIYStep10(r); }, {kFeatureNext}},
      {"panel closed", TutMode::DIY, 10, none, [](T& t, T::Rect) { t.DIYStep11(); }, {kFeatureNext}},
      {"panel closed in another mode", TutMode::Recruit, 10, none, [](T& t, T::Rect) { t.DIYStep11(); }, {}},
      {"clear button", TutMode::ClearArea, 3, none, [](T& t, T::Rect) { t.ClearAreaStep4(); }, {kFeatureNext}},
      {"staff button", TutMode::RecruitEmployee, 2, none, [](T& t, T::Rect) { t.RecruitEmployeeStep3(); }, {kFeatureNext}},
      {"staff button elsewhere", TutMode::Setport, 2, none, [](T& t, T::Rect) { t.RecruitEmployeeStep3(); }, {}},
      {"hire cell", TutMode::RecruitEmployee, 3, none, [](T& t, T::Rect r) { t.RecruitEmployeeStep4(r); }, {kFeatureNext}},
      {"lock button", TutMode::RecruitEmployee, 6, none, [](T& t, T::Rect) { t.RecruitEmployeeStep7(nullptr); }, {kFeatureNext}},
      {"resident panel", TutMode::ResidentVisitor, 3, none, [](T& t, T::Rect r) { t.ResidentVisitor4(r); }, {kFeatureNext}},
      {"resident item", TutMode::ResidentVisitor, 4, none, [](T& t, T::Rect r) { t.ResidentVisitor5(r); }, {kFeatureNext}},
      {"building panel ready", TutMode::ResidentVisitor, 2, none, [](T& t, T::Rect) { t.ResidentVisitor3(); }, {kFeatureNext}},
      {"lottery shown", TutMode::GuestLottery, 2, none, [](T& t, T::Rect) { t.GuestLotteryStep3(); }, {kFeatureNext}},
      {"lottery reward", TutMode::GuestLottery, 5, none, [](T& t, T::Rect) { t.GuestLotteryEnd(); }, {kFeatureNext}},
      {"lottery reward early", TutMode::GuestLottery, 4, none, [](T& t, T::Rect) { t.GuestLotteryEnd(); }, {}},
      // step
      {"port view", TutMode::Recruit, 2, none, [](T& t, T::Rect) { t.SetPortStep3(); }, {kFeatureNext}},
      {"port view later", TutMode::Setport, 3, none, [](T& t, T::Rect) { t.SetPortStep3(); }, {}},
      {"port panel closed", TutMode::Setport, 5, none, [](T& t, T::Rect) { t.SetPortStep6(); }, {kFeatureNext}},
      {"grid cell", TutMode::ActivitOpenGrid, 1, none, [](T& t, T::Rect r) { t.ActivityOpenGrid2(r); }, {kFeatureNext}},
      {"grid cell later", TutMode::ActivitOpenGrid, 2, none, [](T& t, T::Rect r) { t.ActivityOpenGrid2(r); }, {}},
      {"sort end", TutMode::ActivityPuzzleMatch, 8, none, [](T& t, T::Rect) { t.ActivityPuzzleMatch9(); }, {kFeatureNext}},
      {"merge drop without a tutorial", TutMode::None, 0, none, [](T& t, T::Rect) { t.ActivityMerge5(); }, {}},
      {"merge drop", TutMode::ActivityMerge, 4, none, [](T& t, T::Rect) { t.ActivityMerge5(); }, {kFeatureNext}},
      {"merge panel", TutMode::ActivityMerge, 9, none, [](T& t, T::Rect) { t.ActivityMerge10(); }, {kFeatureNext}},
      // flag and mode-or-step
      {"port card", TutMode::PortInvest, 5, none, [](T& t, T::Rect r) { t.PortInvest3(r); }, {kFeatureNext}},
      {"port card at its step elsewhere", TutMode::Recruit, 2, none, [](T& t, T::Rect r) { t.PortInvest3(r); }, {kFeatureNext}},
      {"port card once done", TutMode::PortInvest, 2, [](TutorialData& d) { d.PortInvest = true; },
       [](T& t, T::Rect r) { t.PortInvest3(r); }, {}},
      {"first option elsewhere", TutMode::Recruit, 4, none, [](T& t, T::Rect r) { t.PortInvest5(r); },
       {kFeatureParas, kFeatureNext}},
      {"info closed once done", TutMode::PortInvest, 6, [](TutorialData& d) { d.PortInvest = true; },
       [](T& t, T::Rect r) { t.PortInvest7(r); }, {kFeatureParas, kFeatureNext}},
      {"lost-goods visitor", TutMode::FindGoods, 7, none, [](T& t, T::Rect) { t.FindGoods3(); }, {kFeatureNext}},
      {"lost-goods pop-up once done", TutMode::FindGoods, 3, [](TutorialData& d) { d.FindGoods = true; },
       [](T& t, T::Rect r) { t.FindGoods4(r); }, {}},
      // flag and step
      {"gift column", TutMode::EndlessGift, 2, none, [](T& t, T::Rect) { t.EndlessGift3(); }, {kFeatureNext}},
      {"gift column once done", TutMode::EndlessGift, 2, [](TutorialData& d) { d.EndlessGift = true; },
       [](T& t, T::Rect) { t.EndlessGift3(); }, {}},
      {"gift button", TutMode::EndlessGift, 3, none, [](T& t, T::Rect r) { t.EndlessGift4(r); }, {kFeatureNext}},
  };
  // The reset assigns through the pointer, so the save keeps its TutorialData object and only the
  // contents return to their defaults. A flag set for one row cannot silence a hook in the next.
  for (const Case& c : cases) {
    *save->TutorialData = TutorialData();
    c.flagsSet(flags());
    // Comes after the flags and right before the hook, so the recorded list holds that hook's
    // messages alone.
    Running(c.mode, c.step);
    c.hook(*director, rect);
    EXPECT_EQ(Ids(), c.sent) << c.what;
  }
}

// Hooks guarded by mode or step send in two situations: at any step of their own mode, or at their
// own step in a foreign mode. In the second the message still names the hook's mode, and the
// overlay's counter is expected to stay put.
TEST_F(TutorialFeatureHooksTest, ModeOrStepHooksAdvanceTheirModeAtAnyStepAndLeaveOthersWhereTheyAre) {
  // From step 3, two calls give 3 + 2 = 5. PortInvest4 does not stop after its first message,
  // because the mode alone is enough for its guard.
  Running(TutMode::PortInvest, 3);
  director->PortInvest4(rect);
  director->PortInvest4(rect);
  EXPECT_EQ(overlay->step, 5) << "twice during the mode, twice on";
  // During a decoration tutorial at step 9 the lost-goods message names its own mode: ignored.
  Running(TutMode::DIY, 9);
  // Sends although the mode is DIY, since step 9 is the one before FindGoods10.
  director->FindGoods10();
  ASSERT_EQ(Ids(), std::vector<int32_t>{kFeatureNext});
  EXPECT_EQ(sys::ArgAt<TutMode>(overlay->messages[0].args, 0), TutMode::FindGoods);
  EXPECT_EQ(overlay->step, 9);
  // The first option's parameters replace those of whatever runs at step 4.
  Running(TutMode::Recruit, 4);
  // The parameters go out ahead of the step message, so a step that uses them finds them in place.
  // Argument 0 is the mode and argument 1 the text key.
  director->PortInvest5(rect);
  ASSERT_EQ(Ids(), (std::vector<int32_t>{kFeatureParas, kFeatureNext}));
  EXPECT_EQ(sys::ArgAt<std::string>(overlay->messages[0].args, 1), "Guide_text_56");
  EXPECT_EQ(overlay->step, 4);
}

// One call produces two step messages: one at once and one after a delay, with the game paused
// under the director's id in between.
TEST_F(TutorialFeatureHooksTest, TheResidentGuideFollowsTheClosedBuildingPanel400msLater) {
  Running(TutMode::ResidentVisitor, 6);
  director->ResidentVisitor7();
  EXPECT_EQ(Ids(), std::vector<int32_t>{kFeatureNext});
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), TutorialManager::PauseId_TutorialManager);
  // Six frames reach 0.3 s, short of the delay, so there is still one message. The three frames
  // after that reach 0.45 s and let the second one through.
  Run(0.3f);
  EXPECT_EQ(overlay->messages.size(), 1u);
  Run(0.15f);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{kFeatureNext, kFeatureNext}));
  // 6 to 7 with the immediate message, 7 to 8 with the delayed one.
  EXPECT_EQ(overlay->step, 8);
  // Tested once: a second close at another step starts nothing.
  Running(TutMode::ResidentVisitor, 8);
  director->ResidentVisitor7();
  // Longer than the 400 ms delay, so a wrongly scheduled message would have arrived by now.
  Run(0.5f);
  EXPECT_TRUE(overlay->messages.empty());
}

// These triggers set their flag themselves at the moment they open. A refused call must therefore
// leave it clear, or the guide would be lost without having been shown.
TEST_F(TutorialFeatureHooksTest, ActivityTriggersSetTheirFlagOnlyWhenTheyOpen) {
  Running(TutMode::Recruit, 3);
  director->StartActivityOpenGrid(rect);
  EXPECT_TRUE(overlay->messages.empty());
  EXPECT_FALSE(flags().ActivityOpenGrid) << "left clear, so the next visit can open it";
  Running(TutMode::None, 0);
  director->StartActivityOpenGrid(rect);
  ASSERT_EQ(Ids(), std::vector<int32_t>{kFeatureShow});
  EXPECT_EQ(sys::ArgAt<TutMode>(overlay->messages[0].args, 0), TutMode::ActivitOpenGrid);
  EXPECT_EQ(sys::ArgAt<std::string>(overlay->messages[0].args, 1), "OpenBox_text_1");
  EXPECT_TRUE(flags().ActivityOpenGrid);
  // A new round clears the flag: the tutorial plays again.
  flags().ActivityOpenGrid = false;
  // Drops the recorded show and returns the overlay to no tutorial, which the trigger needs
  // besides a clear flag.
  Running(TutMode::None, 0);
  director->StartActivityOpenGrid(rect);
  EXPECT_EQ(Ids(), std::vector<int32_t>{kFeatureShow});
  Running(TutMode::None, 0);
  // Opens although the grid guide has just been shown: the puzzle guide goes by its own flag.
  director->StartActivityPuzzleMatch(rect);
  EXPECT_EQ(Ids(), std::vector<int32_t>{kFeatureShow});
  EXPECT_TRUE(flags().ActivityPuzzleMatch);
}

// The caller lends a presenter and gets it back through the callback. A refused start has to run
// the callback itself, because no overlay will; an accepted one must leave it to the overlay.
TEST_F(TutorialFeatureHooksTest, TheRaceGuideIsRefusedOverAnotherTutorialAndHandsThePresenterBack) {
  int32_t returned = 0;
  auto back = [&returned] { ++returned; };
  Running(TutMode::ResidentVisitor, 3);
  // ResidentVisitor is running, so the director refuses, and the callback has already run when the
  // call returns.
  director->Leaderboard({}, {}, rect, BigNum(1000), rect, rect, back);
  EXPECT_TRUE(overlay->messages.empty());
  EXPECT_EQ(returned, 1) << "at once";
  EXPECT_FALSE(flags().Leaderboard) << "the next visit plays it";
  Running(TutMode::None, 0);
  director->Leaderboard({}, {}, rect, BigNum(1000), rect, rect, back);
  ASSERT_EQ(Ids(), std::vector<int32_t>{kFeatureShow});
  // The same 15 values that the race guide's script is opened with in TutorialFeatureScriptsTest:
  // the mode first, the presenter second, the completion action last.
  EXPECT_EQ(overlay->messages[0].args.size(), 15u);
  EXPECT_EQ(returned, 1) << "the overlay runs it when it completes";
  EXPECT_TRUE(flags().Leaderboard);
}

TEST_F(TutorialFeatureHooksTest, TheEndlessPanelEndsWhateverTheOverlayRunsAndOnlyItsOwnFlagIsSet) {
  Running(TutMode::Recruit, 4);
  // Sends the hide without looking at the running mode, here Recruit, and then marks EndlessGift.
  director->EndEndlessGiftTuto();
  EXPECT_EQ(Ids(), std::vector<int32_t>{kFeatureHide});
  EXPECT_TRUE(flags().EndlessGift);
  EXPECT_FALSE(flags().Recruit) << "the other tutorial plays again later";
  Running(TutMode::None, 0);
  // The flag set by the first call is the guard: with EndlessGift done, a second call sends
  // nothing.
  director->EndEndlessGiftTuto();
  EXPECT_TRUE(overlay->messages.empty()) << "once";
}

// Each trigger is tried with a clear save and an idle overlay, then with its flag set, and all but
// the voyage settlement also over a running tutorial. Changing one condition at a time shows which
// one refuses.
TEST_F(TutorialFeatureHooksTest, FeatureStartsNeedNoOtherTutorialAndTheirFlagClear) {
  using T = TutorialManager;
  struct Case {
    const char* what;
    std::function<void(T&, T::Rect)> trigger;
    TutMode opens;
    std::function<void(TutorialData&)> done;
  };
  const std::vector<Case> cases = {
      {"port investment", [](T& t, T::Rect r) { t.StartPortInvest(r); }, TutMode::PortInvest,
       [](TutorialData& d) { d.PortInvest = true; }},
      {"lost goods", [](T& t, T::Rect r) { t.StartFindGoods(r); }, TutMode::FindGoods,
       [](TutorialData& d) { d.FindGoods = true; }},
      {"endless gift", [](T& t, T::Rect r) { t.StartEndlessGift(r); }, TutMode::EndlessGift,
       [](TutorialData& d) { d.EndlessGift = true; }},
      {"voyage settlement", [](T& t, T::Rect) { t.SailSettle(); }, TutMode::SailSettle,
       [](TutorialData& d) { d.SailSettle = true; }},
  };
  for (const Case& c : cases) {
    *save->TutorialData = TutorialData();
    Running(TutMode::None, 0);
    c.trigger(*director, rect);
    ASSERT_EQ(Ids(), std::vector<int32_t>{kFeatureShow}) << c.what;
    EXPECT_EQ(sys::ArgAt<TutMode>(overlay->messages[0].args, 0), c.opens) << c.what;
    // The test marks the guide as played itself, so the second call differs from the first in the
    // flag alone.
    c.done(flags());
    Running(TutMode::None, 0);
    c.trigger(*director, rect);
    EXPECT_TRUE(overlay->messages.empty()) << c.what << " done";
    if (c.opens == TutMode::SailSettle) continue;
    *save->TutorialData = TutorialData();
    // The flags were cleared again just before, so a refusal here can come only from the running
    // Recruit tutorial.
    Running(TutMode::Recruit, 2);
    c.trigger(*director, rect);
    EXPECT_TRUE(overlay->messages.empty()) << c.what << " over another tutorial";
  }
  // The pause taken in the second row is still held here, as nothing in the loop resumes the game.
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), TutorialManager::PauseId_TutorialManager) << "lost goods pauses the game";
}

// The two ends differ in their guard: SetPortEnd marks nothing while a tutorial runs, whereas
// DIYEnd marks its flag even then. Neither sends a message.
TEST_F(TutorialFeatureHooksTest, PortAndDecorationEndsMarkTheirFlagWithoutAnOverlay) {
  Running(TutMode::Recruit, 2);
  director->SetPortEnd();
  EXPECT_FALSE(flags().Setport) << "not while a tutorial runs";
  Running(TutMode::None, 0);
  director->SetPortEnd();
  EXPECT_TRUE(flags().Setport);
  Running(TutMode::Recruit, 2);
  director->DIYEnd();
  EXPECT_TRUE(flags().DIY);
  EXPECT_TRUE(overlay->messages.empty());
  // Without a second voyage's conditions the second departure's guide opens nothing; without the
  // settlement flag never, since nothing opens that guide.
  Running(TutMode::None, 0);
  // The save is still the bare model from SetUp with just the Setport and DIY flags changed, so no
  // voyage has been settled.
  director->SecondSail();
  EXPECT_TRUE(overlay->messages.empty());
}

}  // namespace
}  // namespace Marovia
