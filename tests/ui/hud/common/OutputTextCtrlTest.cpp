// The hint bubble sits beside its target on the side of its arrow, shows only that arrow and
// goes after its second on screen.
#include "ui/hud/common/OutputTextCtrl.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

// Needs nothing beyond the plain test world; the test builds both the target and the hint itself.
class OutputTextCtrlTest : public testsupport::WorldTest {};

TEST_F(OutputTextCtrlTest, TheBubbleSitsOnTheSideOfItsArrow) {
  auto* target = engine::GameObject::Create("button")->AddComponent<engine::RectTransform>();
  target->SetSizeDelta({100, 60});
  target->SetPosition({500, 300, 0});
  auto* root = engine::GameObject::Create("hint");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 80});
  auto* hint = root->AddComponent<OutputTextCtrl>();
  // The side arrows are 20 wide and the upper and lower ones 20 high, so every arrow takes 20
  // units between bubble and target.
  auto arrow = [&](const char* name, engine::Vector2 size) {
    auto* r = engine::GameObject::Create(name, root->transform())->AddComponent<engine::RectTransform>();
    r->SetSizeDelta(size);
    return r;
  };
  hint->rightArrowRect = arrow("right", {20, 30});
  hint->leftArrowRect = arrow("left", {20, 30});
  hint->topArrow = arrow("top", {30, 20});
  hint->buttomArrow = arrow("bottom", {30, 20});
  auto* text = engine::GameObject::Create("text", root->transform());
  text->AddComponent<engine::RectTransform>();
  hint->tutorialText = text->AddComponent<engine::Text>();

  struct Case {
    ArrowDir dir;
    engine::Vector2 pivot;
    engine::Vector3 pos;
    const char* arrow;
  };
  // The target spans 450 to 550 across and 270 to 330 up. A right arrow puts the bubble's right
  // edge at 450 - 20 = 430, a left one its left edge at 550 + 20 = 570; top and bottom give 250
  // and 350 likewise. Without an arrow the bubble is centred above: 330 plus half its height of 80
  // is 370.
  for (const Case& c : std::vector<Case>{{ArrowDir::Right, {1, 0.5f}, {430, 300, 0}, "right"},
                                         {ArrowDir::Left, {0, 0.5f}, {570, 300, 0}, "left"},
                                         {ArrowDir::Top, {0.5f, 1}, {500, 250, 0}, "top"},
                                         {ArrowDir::Bottom, {0.5f, 0}, {500, 350, 0}, "bottom"},
                                         {ArrowDir::None, {0.5f, 0.5f}, {500, 370, 0}, ""}}) {
    SCOPED_TRACE(sys::EnumToString(c.dir));
    // The same hint is shown again for each case, so every call has to replace the pivot, position
    // and arrow of the one before.
    hint->Show("Tap here", target, c.dir);
    auto* own = static_cast<engine::RectTransform*>(root->transform());
    EXPECT_EQ(own->pivot(), c.pivot);
    EXPECT_EQ(own->position(), c.pos);
    // The empty name in the last case matches no arrow, so all four must be hidden.
    for (auto* a : {hint->rightArrowRect.Get(), hint->leftArrowRect.Get(), hint->topArrow.Get(), hint->buttomArrow.Get()})
      EXPECT_EQ(a->gameObject()->activeSelf(), a->gameObject()->name() == c.arrow) << a->gameObject()->name();
  }
  EXPECT_EQ(hint->tutorialText->text(), "Tap here");
  // Counts 1.4 s from the last Show, as no frame ran between the earlier ones.
  for (int i = 0; i < 14; ++i) engine::Engine::Step(0.1f);
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace Marovia
