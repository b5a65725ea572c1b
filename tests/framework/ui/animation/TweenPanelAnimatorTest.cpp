/*
 * Steps panel entrances and quits frame by frame and checks position, scale, flags and lifetime
 * along the way. SetUp swaps the instant animator of UiWorld for the tweening one and builds a
 * child scope with one pop-layer executor, e. Show and Hide on e start an animation, Frames moves
 * the clock, and only the completion of that animation finishes the show or the hide. Several
 * tests therefore look one frame before the end and again at the end. The active tween count is
 * global, so a count of zero also proves that nothing was left behind by an earlier step.
 */
#include "framework/ui/animation/TweenPanelAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UiFixture.h"

namespace vosktest {
namespace {

using Vosk::EPanelAnimation;
using Vosk::EUILayer;
using Vosk::UIPanel;

// Must equal the step that UiWorld::Frames passes to the engine, or the frame counts and curve
// times below no longer match.
constexpr float kFrame = 0.02f;
constexpr float kHeight = 600.0f;  // the template's content rectangle
constexpr float kBubbleY = 40.0f;

// Reference curves, written out here so that a wrong ease number shows.
double OutQuint(double t) { return 1.0 - std::pow(1.0 - t, 5.0); }
double InQuint(double t) { return std::pow(t, 5.0); }

class TweenPanelAnimatorTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // UiWorld::SetUp installs NoPanelAnimator, so this has to come after it to take effect.
    Vosk::PanelAnimators::Set(std::make_shared<Vosk::TweenPanelAnimator>());
    BuildMain();
    BuildChild([this](MidScope& s) { e = Add<1>(s, {.layer = EUILayer::pop, .escape = true}); });
  }

  // Shows the panel once, so the instance exists, and sets its animations; the next show plays
  // the entrance with them.
  TestPanel* Prepare(EPanelAnimation kind) {
    // Hiding without destroying keeps the instance, which is why the pointer taken below stays
    // valid for the next Show.
    e->Show();
    e->Hide(false, true);
    TestPanel* p = e->Panel();
    p->panelAnimation = kind;
    // Entrance and quit get the same kind, so Value can read one property for both.
    p->quipAnimation = kind;
    p->AniBubbleTarPosY = kBubbleY;
    return p;
  }
  static double Value(EPanelAnimation kind, TestPanel* p) {
    auto* target = p->TweenTarget.Get();
    return kind == EPanelAnimation::scale ? target->localScale().x : target->anchoredPosition().y;
  }
  // The small subtraction absorbs float error: a duration of 0.3 whose quotient lands just above
  // 15 still gives 15 frames, not 16.
  static int FramesFor(float duration) { return static_cast<int>(std::ceil(duration / kFrame - 1e-4)); }
  // Each press also uses up one frame of any running animation, which callers have to count.
  void PressBack() {
    engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
    Frames(1);
  }

  // Replaced whenever a test rebuilds the child scope, so panel pointers must be fetched again
  // from the new executor.
  std::shared_ptr<TestExecutor<1>> e;
};

// A quit starts where the entrance ended, so enterTo serves as its start value and only quitTo is
// extra.
struct Kind {
  const char* name;
  EPanelAnimation kind;
  double enterFrom, enterTo, quitTo;
};
// With a height of 600 the bubble rises from -300 to 40 and later sinks back to -300.
const Kind kKinds[] = {
    {"scale", EPanelAnimation::scale, UIPanel::AniScale, 1.0, UIPanel::AniQuitScale},
    {"bubble", EPanelAnimation::bubble, -0.5 * kHeight, kBubbleY, -0.5 * kHeight},
};

TEST_F(TweenPanelAnimatorTest, EnterAndQuitFollowTheirCurvesAndReportOnlyAtTheEnd) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    TestPanel* p = Prepare(k.kind);
    // An x of 25 is off the bubble's path; the entrance has to put it back to 0.
    p->TweenTarget->SetAnchoredPosition(engine::Vector2(25.0f, 0.0f));
    e->Show();
    // No frame has run yet, so Show itself must apply the start value; otherwise the panel would
    // flash at its resting place.
    EXPECT_NEAR(Value(k.kind, p), k.enterFrom, 1e-4);
    if (k.kind == EPanelAnimation::bubble) {
      EXPECT_EQ(p->TweenTarget->anchoredPosition().x, 0.0f);
    }

    const int enterFrames = FramesFor(UIPanel::AniEnterDuration);
    for (int i = 1; i <= enterFrames; ++i) {
      Frames(1);
      // The last frame can pass the end of the duration, so progress is capped at 1. Halfway
      // through, OutQuint gives 0.96875, which puts the bubble at -300 + 340 * 0.96875 = 29.375.
      double t = std::min(1.0, i * static_cast<double>(kFrame) / UIPanel::AniEnterDuration);
      EXPECT_NEAR(Value(k.kind, p), k.enterFrom + (k.enterTo - k.enterFrom) * OutQuint(t), 1e-3) << "frame " << i;
      // Both flags must stay false through every earlier frame and turn true exactly on the last
      // one.
      EXPECT_EQ(p->isTweenEnd, i == enterFrames) << "frame " << i;
      EXPECT_EQ(p->if_update, i == enterFrames) << "frame " << i;
    }

    e->Hide();
    // The flag drops as soon as the hide begins, although the panel stays visible until the last
    // quit frame.
    EXPECT_FALSE(p->isTweenEnd);
    const int quitFrames = FramesFor(UIPanel::AniQuitDuration);
    for (int i = 1; i <= quitFrames; ++i) {
      Frames(1);
      double t = std::min(1.0, i * static_cast<double>(kFrame) / UIPanel::AniQuitDuration);
      EXPECT_NEAR(Value(k.kind, p), k.enterTo + (k.quitTo - k.enterTo) * InQuint(t), 1e-3) << "frame " << i;
      EXPECT_EQ(e->Visible(), i < quitFrames) << "frame " << i;
    }
    EXPECT_EQ(e->Panel(), p);  // kept for the next show
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
  }
}

TEST_F(TweenPanelAnimatorTest, DestroyingHideRunsTheCallbackAndDestroysOnlyAfterTheQuit) {
  Frames(FramesFor(UIPanel::AniEnterDuration));
  e->Show();
  Frames(FramesFor(UIPanel::AniEnterDuration));
  int callbacks = 0;
  e->OnHideCb = [&] {
    ++callbacks;
    // The callback runs while the panel still exists; destruction comes after it.
    EXPECT_NE(e->Panel(), nullptr);
  };
  e->Hide(true);
  // Stops one frame short of the end, where neither the callback, OnHide nor the destruction may
  // have happened.
  Frames(FramesFor(UIPanel::AniQuitDuration) - 1);
  ASSERT_NE(e->Panel(), nullptr);
  EXPECT_TRUE(e->Visible());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(e->Panel()->hides, 0);
  Frames(1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(e->Panel(), nullptr);
  Frames(2);
  EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenPanelAnimatorTest, BackKeyReachesThePanelOnlyOnceItsEntranceHasEnded) {
  e->Show();
  const int enterFrames = FramesFor(UIPanel::AniEnterDuration);
  // Runs one press fewer than the entrance has frames, so the last press still falls inside the
  // animation.
  for (int i = 1; i < enterFrames; ++i) {
    PressBack();
    ASSERT_FALSE(e->Panel()->isTweenEnd);
  }
  // A zero count means Escape was not even called, rather than called and refused.
  EXPECT_EQ(e->escapes, 0);
  EXPECT_TRUE(e->IsShown());
  Frames(1);
  ASSERT_TRUE(e->Panel()->isTweenEnd);
  PressBack();
  EXPECT_EQ(e->escapes, 1);
  EXPECT_FALSE(e->IsShown());
}

// Prepare is not used here, so the panel plays its own configured animation, and the scale checks
// rely on that being the scale kind.
TEST_F(TweenPanelAnimatorTest, ShowingDuringTheQuitCancelsItAndEntersAgain) {
  e->Show();
  Frames(FramesFor(UIPanel::AniEnterDuration));
  e->Hide();
  Frames(3);
  e->Show();
  TestPanel* p = e->Panel();
  // The new entrance restarts from its first value instead of going on from the scale the quit had
  // reached.
  EXPECT_NEAR(p->TweenTarget->localScale().x, UIPanel::AniScale, 1e-4);
  Frames(FramesFor(UIPanel::AniEnterDuration));
  // The cancelled quit never reports: the panel stays up with its new entrance done.
  EXPECT_EQ(p->hides, 0);
  EXPECT_TRUE(e->Visible());
  EXPECT_TRUE(p->isTweenEnd);
  EXPECT_NEAR(p->TweenTarget->localScale().x, 1.0, 1e-6);
  EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenPanelAnimatorTest, PanelDestroyedMidAnimationLeavesNothingRunning) {
  struct Case {
    const char* name;
    bool duringQuit;
    bool byScope;  // disposing the executors' scope, else destroying the panel's object
  };
  const Case cases[] = {
      {"entering, object destroyed", false, false},
      {"quitting, object destroyed", true, false},
      {"quitting, scope disposed", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh scope and executor, since the one before may have lost its panel or
    // its scope.
    if (child) child->Dispose();
    BuildChild([this](MidScope& s) { e = Add<1>(s, {.layer = EUILayer::pop}); });
    e->Show();
    if (c.duringQuit) {
      Frames(FramesFor(UIPanel::AniEnterDuration));
      e->Hide();
    }
    Frames(2);
    // Proves the animation is still running, and as a single tween, before the panel is taken
    // away.
    ASSERT_EQ(engine::Tweens::TotalActiveTweens(), 1);
    TestPanel* p = e->Panel();
    // The raw pointer cannot tell that its object is gone; the Ref tests false once it has been
    // destroyed.
    engine::Ref<TestPanel> ref(p);
    if (c.byScope) {
      child->Dispose();
    } else {
      engine::Destroy(p->gameObject());
    }
    // Waits longer than either animation lasts, so a tween left alive would have had time to
    // complete on the destroyed panel.
    Frames(FramesFor(UIPanel::AniQuitDuration + UIPanel::AniEnterDuration));
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
  }
}

TEST_F(TweenPanelAnimatorTest, QuitStillCompletesWhenTheAnimatedRectangleIsDestroyed) {
  e->Show();
  Frames(FramesFor(UIPanel::AniEnterDuration));
  e->Hide(true);
  Frames(2);
  // Only the animated rectangle goes, not the panel. The completion must not depend on it, or the
  // destroying hide would never finish.
  engine::Destroy(e->Panel()->TweenTarget->gameObject());
  Frames(FramesFor(UIPanel::AniQuitDuration));
  EXPECT_EQ(e->Panel(), nullptr);
  EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenPanelAnimatorTest, PanelsWithoutAnimationOrTargetEndAtOnce) {
  struct Case {
    const char* name;
    EPanelAnimation kind;
    bool dropTarget;
  };
  // Both cases reuse the same kept panel and the target is not restored, so the case that drops it
  // has to stay last.
  const Case cases[] = {{"none", EPanelAnimation::none, false}, {"scale without target", EPanelAnimation::scale, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPanel* p = Prepare(c.kind);
    if (c.dropTarget) p->TweenTarget = nullptr;
    e->Show();
    // Checked without stepping a frame: with nothing to animate, the completion is reported within
    // Show.
    EXPECT_TRUE(p->isTweenEnd);
    e->Hide();
    EXPECT_FALSE(e->Visible());
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
  }
}

}  // namespace
}  // namespace vosktest
