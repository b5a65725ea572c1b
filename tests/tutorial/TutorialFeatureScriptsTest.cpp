// The overlay's scripts of the ship features, port investment, lost goods and the activities, played
// on the bundled overlay template: which taps move each mode on, what the helper button does, where
// the flags are saved and what the end of a mode leaves behind.
#include "tutorial/TutorialPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/leaderboard/LeaderboardPresenter.h"
#include "common/bignum/BigNum.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/state/MaroviaManager.h"
#include "support/BundledTemplate.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanelMsg.h"
#include "tutorial/mask/HollowOutImage.h"
#include "ui/hud/MainPanelMsg.h"

namespace Marovia {
namespace {

using MaroviaCommon::TutMode;
using Rect = engine::Ref<engine::RectTransform>;

// Plays the overlay's scripts on the panel made from its bundled template, inside a booted save
// scope. A test opens a mode with the arguments the director would pass, then moves it on by
// background taps, helper taps or step messages, and reads the counter, the mode, the widgets and
// the saved flags. Most tests send the director's messages themselves, so a script can be checked
// step by step.
class TutorialFeatureScriptsTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // Assigned before Boot so that the director is registered while the scope is being built.
    moreServices = [this](savetest::SaveScope& s) { s.Register<TutorialManager>(director).As<Vosk::IExecutor>(); };
    Boot();
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/TutorialPanel.prefab");
    ASSERT_TRUE(tpl);
    target = Rect(engine::GameObject::Create("tutorialFeatureTarget")->AddComponent<engine::RectTransform>());
  }
  void TearDown() override {
    // The overlay holds the scope through ThisScope, so it goes before the base class tears the
    // scope down. A test that has already destroyed it must set root to null, or it would be
    // destroyed twice.
    if (root) engine::DestroyImmediate(root);
    // Multi-touch and the pause are engine and game state outside the fixture, so both are put
    // back whatever a test left behind.
    engine::Input::SetMultiTouchEnabled(true);
    MaroviaManager::I().ForceResume();
    SaveModelTest::TearDown();
  }
  // Instantiates a fresh overlay, gives it the scope before Show runs the first step, and settles
  // so that the caller's first tap counts. It replaces root without destroying the old one; a test
  // that opens several modes has to do that first.
  TutorialPanel* Open(const sys::Args& args) {
    root = tpl->Instantiate();
    panel = root->GetComponent<TutorialPanel>();
    panel->ThisScope = scope.get();
    panel->Show(args);
    Settle();
    return panel;
  }
  // Lets a dialogue animation end, so that the next background tap counts.
  static void Settle(float seconds = 0.6f) {
    // The default 0.6 s gives at least 12 frames of 0.05 s. Rounding may add one more, which does
    // no harm as callers need just the minimum.
    for (float t = 0; t < seconds; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // Calls the click handler directly, without going through input, and settles so that consecutive
  // taps are not swallowed by a dialogue still playing.
  void Tap() {
    panel->OnBgBtnClick();
    Settle();
  }
  // Sends the step message the director's hooks send; the first argument names the mode it is
  // meant for.
  void Next(const sys::Args& args) {
    panel->Invoke(static_cast<int32_t>(TutorialPanelMsg::TutorialNextStep), args);
    Settle();
  }
  // Message steps until the counter reaches `step`.
  void NextUntil(TutMode mode, int32_t step) {
    while (panel->CurStep() < step) Next(sys::MakeArgs(mode, target));
  }
  // A missing image reads as hidden, and so does a missing helper button below.
  bool MaskShown() const { return panel->hollowMask && panel->hollowMask->gameObject()->activeSelf(); }
  bool HelperShown() const { return panel->helperBtn && panel->helperBtn->gameObject()->activeSelf(); }
  TutorialData& Flags() { return *Model().TutorialData; }

  std::shared_ptr<TutorialManager> director = std::make_shared<TutorialManager>();
  std::unique_ptr<engine::Template> tpl;
  // Null whenever no overlay is alive; TearDown relies on that.
  engine::GameObject* root = nullptr;
  // Belongs to root and goes with it, so it is valid only until root is destroyed.
  TutorialPanel* panel = nullptr;
  Rect target;
};

// For each mode the background steps at which a tap moves it on, and at which it must not.
TEST_F(TutorialFeatureScriptsTest, OnlyTheScriptedStepsTakeABackgroundTap) {
  struct Case {
    TutMode mode;
    std::vector<int32_t> refused;  // steps reached by messages at which a tap changes nothing
  };
  // A step left out of a list is one the script lets a tap pass. PortInvest omits 5, where a tap
  // leads to 6, and ResidentVisitor stops at 7 because 8 takes a tap. The two activity modes
  // refuse from step 1 on.
  const std::vector<Case> cases = {
      {TutMode::DIY, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {TutMode::ResidentVisitor, {2, 3, 4, 5, 6, 7}},
      {TutMode::PortInvest, {2, 3, 4, 6, 7}},
      {TutMode::ActivitOpenGrid, {1, 2, 3, 4, 5, 6}},
      {TutMode::ActivityPuzzleMatch, {1, 2, 3, 4, 5, 6, 7, 8}},
      {TutMode::GuestLottery, {2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    Open(sys::MakeArgs(c.mode, std::string("Guide_text_1"), target));
    // The steps must be in ascending order, since NextUntil can only move forward. For PortInvest
    // it passes from 4 through 5 to 6 by messages, so the tap allowed at 5 is not tried here.
    for (int32_t step : c.refused) {
      NextUntil(c.mode, step);
      Tap();
      EXPECT_EQ(panel->CurStep(), step) << sys::EnumToString(c.mode) << " took a tap at step " << step;
    }
    // Destroyed at once and cleared, so that the next mode starts on a new overlay and TearDown
    // finds nothing left over.
    engine::DestroyImmediate(root);
    root = nullptr;
  }
}

// Walks the whole decoration guide: a tap leaves step 1, helper taps leave 2 and 6, messages cover
// the rest, and a tap at 11 ends it.
TEST_F(TutorialFeatureScriptsTest, DecorationHelperTapsAdvanceAtTwoAndSixAndTheFlagIsSavedAtNine) {
  Open(sys::MakeArgs(TutMode::DIY, std::string("Guide_text_53")));
  Tap();
  ASSERT_EQ(panel->CurStep(), 2);
  panel->OnHelperBtnClick();
  Settle();
  EXPECT_EQ(panel->CurStep(), 3) << "the helper tap opens the building panel and moves on itself";
  EXPECT_FALSE(HelperShown());
  NextUntil(TutMode::DIY, 6);
  panel->OnHelperBtnClick();
  Settle();
  EXPECT_EQ(panel->CurStep(), 7);
  panel->OnHelperBtnClick();
  Settle();
  EXPECT_EQ(panel->CurStep(), 7) << "no helper action at step 7";
  NextUntil(TutMode::DIY, 8);
  EXPECT_FALSE(Flags().DIY);
  // The message that takes 8 to 9 saves the flag, two steps before the end, so a player who leaves
  // after buying has it recorded.
  Next(sys::MakeArgs(TutMode::DIY, target));
  EXPECT_TRUE(Flags().DIY) << "saved at the buy button";
  Next(sys::MakeArgs(TutMode::DIY, target));
  // The step to 11 carries a text key instead of a target, as it shows a closing line.
  Next(sys::MakeArgs(TutMode::DIY, std::string("Guide_text_54")));
  ASSERT_EQ(panel->CurStep(), 11);
  Tap();
  Settle();
  EXPECT_EQ(panel->CurMode(), TutMode::None) << "the last line's tap completes the mode";
}

TEST_F(TutorialFeatureScriptsTest, TheClearAreaHoleSitsOnTheClearButtonWhoseTapPassesThrough) {
  Open(sys::MakeArgs(TutMode::ClearArea, std::string("Guide_text_36")));
  Tap();
  ASSERT_EQ(panel->CurStep(), 2);
  engine::GameObject* icon = engine::GameObject::Create("clearBtnIcon");
  // The icon is a plain scene object, so the message carries its Transform where other steps pass
  // a RectTransform.
  Next(sys::MakeArgs(TutMode::ClearArea, engine::Ref<engine::Transform>(icon->transform())));
  ASSERT_EQ(panel->CurStep(), 3);
  EXPECT_TRUE(MaskShown());
  EXPECT_FALSE(HelperShown()) << "hidden again, so the tap reaches the area's clear button";
  // HelperShown is also false for a missing button, so its presence is checked on its own before
  // it is used below. The hidden helper still serves as the frame the hole follows.
  ASSERT_TRUE(panel->helperBtn);
  EXPECT_EQ(panel->hollowMask->targetRect.Get(), panel->helperBtn->transform());
  // One message from step 3 both saves the flag and completes the mode; no closing tap is needed.
  Next(sys::MakeArgs(TutMode::ClearArea));
  EXPECT_TRUE(Flags().ClearArea);
  Settle();
  EXPECT_EQ(panel->CurMode(), TutMode::None);
}

TEST_F(TutorialFeatureScriptsTest, TheWaiterGuideRunsItsCloseActionSavesAndEndsOnTheLastTap) {
  Open(sys::MakeArgs(TutMode::RecruitEmployee, std::string("Guide_text_37"), target));
  Tap();
  ASSERT_EQ(panel->CurStep(), 2);
  // The building panel's own route: a bare step message for the mode.
  Next(sys::MakeArgs(TutMode::RecruitEmployee));
  EXPECT_EQ(panel->CurStep(), 3);
  EXPECT_FALSE(MaskShown());
  // Goes on by messages carrying a target; by step 6 the mask is back.
  NextUntil(TutMode::RecruitEmployee, 6);
  EXPECT_TRUE(MaskShown());
  int32_t closed = 0;
  // The step out of 6 brings the close action along. The overlay runs it once and saves the flag
  // with the same message, before the last line is tapped away.
  Next(sys::MakeArgs(TutMode::RecruitEmployee, std::function<void()>([&closed] { ++closed; })));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Flags().RecruitEmployee);
  Tap();
  Settle();
  EXPECT_EQ(panel->CurMode(), TutMode::None);
}

TEST_F(TutorialFeatureScriptsTest, TheResidentGuideRefusesATapAtSevenTakesOneAtNineAndShowsTheOfflineButton) {
  // The building reference is empty, and the guide still runs through to its end.
  Open(sys::MakeArgs(TutMode::ResidentVisitor, std::string("Guide_text_39"), engine::Ref<Building>(),
                     std::string("Guide_text_65"), std::string("Guide_text_52")));
  Tap();
  NextUntil(TutMode::ResidentVisitor, 7);
  Tap();
  EXPECT_EQ(panel->CurStep(), 7);
  // In play this is the director's delayed message, sent 400 ms after the one that led to 7. The
  // tap refused above keeps a player from getting ahead of it.
  Next(sys::MakeArgs(TutMode::ResidentVisitor));
  EXPECT_FALSE(panel->mask->activeSelf()) << "the template's extra layer goes at step 8";
  Tap();
  EXPECT_EQ(panel->CurStep(), 9);
  EXPECT_FALSE(Flags().ResidentVisitor);
  // The tap at 9 saves the flag, asks the HUD for the offline button and ends the mode.
  Tap();
  EXPECT_TRUE(Flags().ResidentVisitor);
  EXPECT_TRUE(Hud().Received(MainPanelMsg::ShowOfflineBtnUI));
  Settle();
  EXPECT_EQ(panel->CurMode(), TutMode::None);
}

TEST_F(TutorialFeatureScriptsTest, HidingThePanelEndsTheEndlessGiftGuideWithoutItsFlag) {
  Open(sys::MakeArgs(TutMode::EndlessGift, std::string("Guide_text_69"), target));
  Tap();
  // The same message EndEndlessGiftTuto sends. It ends the mode but saves nothing, which leaves
  // the flag to the director.
  panel->Invoke(static_cast<int32_t>(TutorialPanelMsg::HideTutorialPanel), {});
  EXPECT_EQ(panel->CurMode(), TutMode::None);
  EXPECT_FALSE(Flags().EndlessGift) << "the director sets it itself when its panel opens";
}

TEST_F(TutorialFeatureScriptsTest, ThePortInvestmentLineOfStepSevenWaitsForTheDirector) {
  Open(sys::MakeArgs(TutMode::PortInvest, std::string("Guide_text_55"), target));
  Tap();
  NextUntil(TutMode::PortInvest, 4);
  // Parameters first, then the step, in the order PortInvest5 and PortInvest7 send them.
  panel->Invoke(static_cast<int32_t>(TutorialPanelMsg::SetTutParas),
                sys::MakeArgs(TutMode::PortInvest, std::string("Guide_text_56"), target));
  Next(sys::MakeArgs(TutMode::PortInvest));
  // Step 5 is the one in the middle of this guide that a tap moves on, here to 6.
  Tap();
  ASSERT_EQ(panel->CurStep(), 6);
  panel->Invoke(static_cast<int32_t>(TutorialPanelMsg::SetTutParas),
                sys::MakeArgs(TutMode::PortInvest, std::string("Guide_text_60"), target));
  // 6 to 7, and the flag is saved here although more lines follow.
  Next(sys::MakeArgs(TutMode::PortInvest));
  EXPECT_TRUE(Flags().PortInvest);
  Tap();
  EXPECT_EQ(panel->CurStep(), 7) << "refused: the line stays until the director's next message";
  // 7 to 8 by message; the tap then takes 8 to 9, and one more message completes the mode.
  Next(sys::MakeArgs(TutMode::PortInvest));
  Tap();
  EXPECT_EQ(panel->CurStep(), 9);
  Next(sys::MakeArgs(TutMode::PortInvest));
  Settle();
  EXPECT_EQ(panel->CurMode(), TutMode::None);
}

TEST_F(TutorialFeatureScriptsTest, TheChestTapMovesTheLostGoodsGuideOnBeforeTheChestOpensAndResumesTheGame) {
  // Takes the pause the director would have taken, since the overlay is opened here without it.
  // The dialogue and the taps still work under it.
  MaroviaManager::I().ForcePause(TutorialManager::PauseId_TutorialManager);
  Open(sys::MakeArgs(TutMode::FindGoods, std::string("Guide_text_61"), target));
  Tap();
  NextUntil(TutMode::FindGoods, 5);
  Next(sys::MakeArgs(TutMode::FindGoods, std::string("Guide_text_63")));
  ASSERT_EQ(panel->CurStep(), 6);
  Tap();
  ASSERT_EQ(panel->CurStep(), 7);
  engine::GameObject* chest = engine::GameObject::Create("chest");
  Next(sys::MakeArgs(TutMode::FindGoods, engine::Ref<engine::Transform>(chest->transform())));
  ASSERT_EQ(panel->CurStep(), 8);
  EXPECT_TRUE(HelperShown());
  // Checked without settling: the step, the flag and the resume have all happened when the click
  // handler returns.
  panel->OnHelperBtnClick();
  EXPECT_EQ(panel->CurStep(), 9);
  EXPECT_TRUE(Flags().FindGoods);
  EXPECT_TRUE(MaroviaManager::I().PauseOwner().empty()) << "resumed whoever held the pause";
  EXPECT_FALSE(panel->skipBtn->gameObject()->activeSelf());
  EXPECT_FALSE(HelperShown()) << "the helper stays over the reward pop-up that follows";
}

TEST_F(TutorialFeatureScriptsTest, TheMergeGuideTakesOnlyItsFirstTapAndEndsWithThePanel) {
  Open(sys::MakeArgs(TutMode::ActivityMerge, std::string("Merging at the restaurant"), engine::Ref<Building>()));
  Tap();
  ASSERT_EQ(panel->CurStep(), 2);
  // Unlike the decoration helper, this tap leaves the counter alone; the message below takes 2 to
  // 3.
  panel->OnHelperBtnClick();
  Settle();
  EXPECT_EQ(panel->CurStep(), 2) << "the helper opens the board, the board moves the guide on";
  Next(sys::MakeArgs(TutMode::ActivityMerge, std::string("ready"), target));
  Tap();
  EXPECT_EQ(panel->CurStep(), 3);
  // The message sent at 9 brings the counter to 10 and completes the mode. The loop ends because
  // the counter is not set back on completion.
  NextUntil(TutMode::ActivityMerge, 10);
  EXPECT_EQ(panel->CurMode(), TutMode::None);
}

// The race guide speaks through the rank bubble, which the overlay holds until it is gone: the
// completion action, run after the completion, can still take the bubble back before the engine
// destroys the overlay at the end of the frame.
TEST_F(TutorialFeatureScriptsTest, TheRaceGuideTakesSevenTapsAndItsActionTakesTheBubbleBack) {
  engine::GameObject* race = engine::GameObject::Create("race");
  auto* presenter = engine::GameObject::Create("bubble")->AddComponent<LeaderboardPresenter>();
  presenter->transform()->SetParent(race->transform(), true);
  // This reference turns empty once the presenter is destroyed, which is how the end of the test
  // tells whether it survived.
  engine::Ref<LeaderboardPresenter> bubble(presenter);
  bool taken = false;
  // Captured by reference and null during Open, so the action sees the overlay once it is assigned
  // further down.
  engine::GameObject* overlay = nullptr;
  std::function<void()> done = [&taken, &overlay, bubble, race] {
    // As the UI system does on completion: the overlay's destruction is asked for first.
    if (overlay) engine::Destroy(overlay);
    // Destroy takes effect at the end of the frame, so the presenter is still there under the
    // overlay and can be moved out in time.
    LeaderboardPresenter* p = bubble.Get();
    taken = p != nullptr;
    if (p) p->transform()->SetParent(race->transform(), true);
  };
  // The argument order is that of the director's Leaderboard call, with the completion action
  // last.
  Open(sys::MakeArgs(TutMode::Leaderboard, engine::Ref<engine::Component>(presenter), "Rank_text_1", "Rank_text_2",
                     engine::Ref<engine::Transform>(race->transform()), "Rank_text_3", target, "Rank_text_4",
                     "Rank_text_5", BigNum(1000), target, "Rank_text_6", target, "Activity_title_rule2", done));
  EXPECT_EQ(presenter->transform()->parent(), root->transform()) << "moved under the overlay";
  overlay = root;
  // Six taps take the counter from 1 to 7, and the action has not run by then.
  for (int32_t step = 1; step <= 6; ++step) {
    Tap();
    EXPECT_EQ(panel->CurStep(), step + 1);
  }
  EXPECT_FALSE(taken);
  // Calls the handler without Tap, whose settling would step the engine and destroy the overlay
  // before the checks below.
  panel->OnBgBtnClick();
  EXPECT_EQ(panel->CurMode(), TutMode::None) << "the seventh tap completes it";
  EXPECT_TRUE(taken);
  // One frame is enough to carry out the destruction; had the action not moved the bubble, it
  // would have gone with its parent.
  engine::Engine::Step(0.05f);
  root = nullptr;  // destroyed at the end of that frame
  EXPECT_TRUE(bubble.Get()) << "back with the race, it outlives the overlay";
  EXPECT_TRUE(Flags().Leaderboard == false) << "the trigger sets it, not the overlay";
}

}  // namespace
}  // namespace Marovia
