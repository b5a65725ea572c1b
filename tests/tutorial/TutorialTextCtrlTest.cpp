// The tutorial tips: the bubble above its target kept 30 units inside the parent's left edge with
// the arrow still over the target, and the activity bubble on each side of its target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"
#include "tutorial/tips/TutorialTextCtrl.h"

namespace Marovia {
namespace {

using engine::Vector2;
using engine::Vector3;

// Without a parent the rectangle becomes a root object, which the activity test uses to place
// target and bubble directly in world space.
engine::RectTransform* TipRect(const char* name, Vector2 size, engine::RectTransform* parent = nullptr) {
  auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta(size);
  return rt;
}

class TutorialTextCtrlTest : public testsupport::WorldTest {};

TEST_F(TutorialTextCtrlTest, TheBubbleSitsAboveItsTargetAndKeepsClearOfTheLeftEdge) {
  struct Case {
    const char* what;
    float targetX;
    // Expected centre of the 200-wide bubble. For a target at -460 the bubble's left edge would
    // fall at -560, so it is pushed to -470 and the centre becomes -370. At 480 the right edge
    // reaches 580, past the parent's 500, and is left there: the right side is not clamped.
    float bubbleX;
  };
  // A 1000-wide parent: its left edge at -500, so the bubble's left edge stops at -470.
  for (Case c : {Case{"centre", 0, 0}, Case{"near the left edge", -460, -370}, Case{"near the right edge", 480, 480}}) {
    auto* parent = TipRect("overlay", {1000, 2000});
    auto* target = TipRect("button", {80, 40}, parent);
    target->SetLocalPosition({c.targetX, 300, 0});
    auto* bubble = TipRect("tip", {200, 60}, parent);
    auto* arrow = TipRect("arrow", {20, 20}, bubble);
    arrow->SetLocalPosition({0, -35, 0});
    auto* tip = bubble->gameObject()->AddComponent<TutorialTextCtrl>();
    tip->arrowRect = engine::Ref<engine::RectTransform>(arrow);
    tip->tutorialText = engine::Ref<engine::Text>(engine::GameObject::Create("text", bubble)->AddComponent<engine::Text>());
    // Hidden beforehand, so the active check below proves that Show turns the bubble on.
    bubble->gameObject()->SetActive(false);
    tip->Show("Build here", parent, target);
    EXPECT_TRUE(bubble->gameObject()->activeSelf()) << c.what;
    EXPECT_EQ(tip->tutorialText->text(), "Build here");
    EXPECT_FLOAT_EQ(bubble->localPosition().x, c.bubbleX) << c.what;
    // 300 is the target's centre and 20 half its height, which leaves 15 units on top.
    EXPECT_FLOAT_EQ(bubble->localPosition().y, 300 + 20 + 15) << c.what;
    // The arrow points at the target wherever the bubble went.
    EXPECT_FLOAT_EQ(arrow->position().x, target->position().x) << c.what;
    // The correction moves the arrow sideways only. In the left-edge case its local x becomes -90,
    // since -460 lies 90 left of the bubble's -370, and y keeps the value set above.
    EXPECT_FLOAT_EQ(arrow->localPosition().y, -35) << c.what;
  }
}

TEST_F(TutorialTextCtrlTest, TheActivityBubbleGoesToTheNamedSideWithOnlyThatArrow) {
  struct Case {
    ArrowDir direction;
    MaroviaCommon::ActivityId activity;
    // The pivot puts the bubble's edge, not its centre, at the expected point. The direction names
    // the bubble side that carries the arrow: Right gives pivot x 1 and x 60 (100 - 30 - 10), so
    // the bubble stands to the left of the target. GridBasedGame leaves out the arrow's width,
    // hence 130 instead of 140.
    Vector2 pivot;
    Vector3 at;
  };
  // Target at (100, 200), 60 × 40; bubble 100 high; arrows 10 wide and 8 high.
  const std::vector<Case> cases = {
      {ArrowDir::None, MaroviaCommon::ActivityId::None, {0.5f, 0.5f}, {100, 200 + 20 + 50, 0}},
      {ArrowDir::Right, MaroviaCommon::ActivityId::None, {1, 0.5f}, {100 - 30 - 10, 200, 0}},
      {ArrowDir::Left, MaroviaCommon::ActivityId::None, {0, 0.5f}, {100 + 30 + 10, 200, 0}},
      {ArrowDir::Left, MaroviaCommon::ActivityId::GridBasedGame, {0, 0.5f}, {100 + 30, 200, 0}},
      {ArrowDir::Top, MaroviaCommon::ActivityId::None, {0.5f, 1}, {100, 200 - 20 - 8, 0}},
      {ArrowDir::Bottom, MaroviaCommon::ActivityId::None, {0.5f, 0}, {100, 200 + 20 + 8, 0}},
  };
  for (const Case& c : cases) {
    auto* target = TipRect("cell", {60, 40});
    // The target's z of 5 must not reach the bubble, whose expected z is 0 in all cases.
    target->SetPosition({100, 200, 5});
    auto* bubble = TipRect("tip", {150, 100});
    auto* tip = bubble->gameObject()->AddComponent<ActivityTutorialTextCtrl>();
    engine::RectTransform* arrows[4];
    int i = 0;
    // The slots are filled in the same order as sides below, because the check pairs them by
    // index.
    for (auto* slot : {&tip->rightArrowRect, &tip->leftArrowRect, &tip->topArrow, &tip->buttomArrow}) {
      arrows[i] = TipRect("arrow", {10, 8}, bubble);
      *slot = engine::Ref<engine::RectTransform>(arrows[i++]);
    }
    tip->Show("Dig here", nullptr, target, c.direction, c.activity);
    const std::string name = sys::EnumToString(c.direction);
    EXPECT_EQ(bubble->pivot(), c.pivot) << name;
    EXPECT_EQ(bubble->position(), c.at) << name;
    // Show leaves the bubble at zero scale and an animation grows it; the 20 steps below give that
    // one second to finish.
    EXPECT_EQ(bubble->localScale(), Vector3::zero) << name;
    const ArrowDir sides[4] = {ArrowDir::Right, ArrowDir::Left, ArrowDir::Top, ArrowDir::Bottom};
    // ArrowDir::None equals none of the four sides, so that case expects all arrows to be off.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(arrows[k]->gameObject()->activeSelf(), sides[k] == c.direction) << name << k;
    for (int f = 0; f < 20; ++f) engine::Engine::Step(0.05f);
    EXPECT_EQ(bubble->localScale(), Vector3::one) << name;
  }
}

}  // namespace
}  // namespace Marovia
