/*
 * Drives a virtualised list through engine frames and checks which items it shows, where it places
 * them and how its content moves. Most tests build the list through the fixture's Make, move the
 * content or call the view, let frames pass, and then read the content position, the view's item
 * records and the indices collected from the render callback. Lines are 100 units apart unless a
 * test sets spacing, so most expected positions are multiples of 100 plus a margin. A positive
 * content y means a vertical list has been scrolled down.
 */
#include "common/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../engine/ui/UiFixture.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/UiTestDriver.h"
#include "engine/math/Mathf.h"

namespace {

using engine::Mathf;
using engine::RectTransform;
using engine::Vector2;
using Marovia::ScrollView;

// A 400 x 500 list in the canvas centre (its own rectangle is the viewport) with a content child
// and a 100 x 100 item template.
class ScrollViewTest : public uitest::UiFixture {
 protected:
  // Builds a list and runs three frames so that its first layout is done before the test looks at
  // it. The view and content members refer to the latest list, while renders keeps growing across
  // calls; a test that calls this twice clears it and passes a fresh name.
  void Make(int32_t count, Marovia::MotionType motion = Marovia::MotionType::Vertical, bool loop = false,
            Marovia::ScrollMargin margin = {}, const std::string& name = "List") {
    RectTransform* listRect = Rect(name, canvasObject->transform(), {0.0f, 0.0f}, {400.0f, 500.0f});
    listRect->gameObject()->AddComponent<engine::Image>();
    content = Rect("Content", listRect, {0.0f, 0.0f}, {400.0f, 0.0f});
    RectTransform* tpl = Rect("Item", listRect, {0.0f, 0.0f}, {100.0f, 100.0f});
    view = listRect->gameObject()->AddComponent<ScrollView>();
    view->SetContent(content);
    view->SetMotionType(motion);
    view->SetMargin(margin);
    view->SetItemTemplate(tpl);
    view->SetLoop(loop);
    // Attached before the item count is set, so the first round of renders is recorded too.
    view->onItemRender().AddListener([this](int32_t index, RectTransform*) { renders.push_back(index); });
    view->SetNumItems(count);
    Frames(3);
  }

  // Data index shown by the active item whose centre is at content position `y`.
  int32_t ShownAtY(float y) const {
    for (const auto& info : view->virtualItems()) {
      RectTransform* rt = info.transform.Get();
      if (info.active && rt && Mathf::Abs(rt->anchoredPosition().y - y) < 0.01f) return info.actualIndex;
    }
    return -1;
  }

  // The frame is needed because the view reacts to the new position during its update, not inside
  // the setter.
  void MoveContentTo(float y) {
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
    Frames(1);
  }

  ScrollView* view = nullptr;
  RectTransform* content = nullptr;
  std::vector<int32_t> renders;
};

TEST_F(ScrollViewTest, BuildsOnlyTheObjectsThatCoverTheViewport) {
  struct Case {
    int32_t count;
    size_t objects;
    float contentHeight;
  };
  // 500 / 100 gives 5 visible lines, plus one spare, so at most 6 objects. With 20 items the
  // content is 20 * 100 + 10 + 20 = 2030 high; with 3 items only 3 objects exist; with none, just
  // the two margins remain.
  for (Case c : {Case{20, 6, 2000.0f + 30.0f}, Case{3, 3, 300.0f + 30.0f}, Case{0, 0, 30.0f}}) {
    SCOPED_TRACE(c.count);
    renders.clear();
    Make(c.count, Marovia::MotionType::Vertical, false, {0, 0, 10, 20}, "List" + std::to_string(c.count));
    ASSERT_TRUE(view->hasInit());
    EXPECT_EQ(view->maxInit(), 6);
    EXPECT_EQ(view->virtualItems().size(), c.objects);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, c.contentHeight);
    EXPECT_EQ(renders.size(), std::min<size_t>(c.objects, static_cast<size_t>(c.count)));
  }
}

TEST_F(ScrollViewTest, ScrollingOneCellRendersOnlyTheRowThatMoved) {
  Make(20);
  EXPECT_EQ(renders, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ShownAtY(-50.0f), 0);
  renders.clear();
  MoveContentTo(100.0f);
  EXPECT_EQ(renders, std::vector<int32_t>{6});
  EXPECT_EQ(ShownAtY(-650.0f), 6);
  EXPECT_EQ(ShownAtY(-50.0f), -1);
  EXPECT_EQ(ShownAtY(-150.0f), 1);
  // A move inside the same line re-renders nothing.
  renders.clear();
  MoveContentTo(150.0f);
  EXPECT_TRUE(renders.empty());
  // An explicit refresh renders all six objects again even though nothing moved.
  view->RefreshList();
  EXPECT_EQ(renders.size(), 6u);
}

// Set up by hand because Make has no parameters for the column count and the spacing.
TEST_F(ScrollViewTest, GridPlacesColumnsWithMarginsAndSpace) {
  RectTransform* listRect = Rect("List", canvasObject->transform(), {0.0f, 0.0f}, {400.0f, 500.0f});
  content = Rect("Content", listRect, {0.0f, 0.0f}, {400.0f, 0.0f});
  RectTransform* tpl = Rect("Item", listRect, {0.0f, 0.0f}, {100.0f, 100.0f});
  view = listRect->gameObject()->AddComponent<ScrollView>();
  view->SetContent(content);
  view->SetFixedCount(3);
  view->SetSpace({10.0f, 20.0f});
  view->SetMargin({5, 0, 7, 0});
  view->SetItemTemplate(tpl);
  view->SetNumItems(7);
  Frames(3);
  // 500 / 120 -> 5 lines that fit, plus one, of 3 items.
  EXPECT_EQ(view->maxInit(), 18);
  // Seven items in threes fill two lines and start a third. The height is 3 * 100 for the items, 2
  // * 20 for the gaps between them and 7 for the top margin, 347 in all.
  EXPECT_EQ(view->totalLine(), 3);
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 300.0f + 7.0f + 40.0f);
  EXPECT_FLOAT_EQ(content->sizeDelta().x, 400.0f);  // the viewport is wider than 3 columns
  RectTransform* item5 = nullptr;
  for (const auto& info : view->virtualItems())
    if (info.actualIndex == 5) item5 = info.transform.Get();
  ASSERT_NE(item5, nullptr);
  // Line 1, column 2.
  EXPECT_FLOAT_EQ(item5->anchoredPosition().x, 2.5f * 100.0f + 2.0f * 10.0f + 5.0f);
  EXPECT_FLOAT_EQ(item5->anchoredPosition().y, -1.5f * 100.0f - 20.0f - 7.0f);
  // The object is named after the data index it shows.
  EXPECT_EQ(item5->gameObject()->name(), "5");
}

TEST_F(ScrollViewTest, LoopingListShowsTheWrappedIndexAndScrollsToTheNearestCopy) {
  Make(5, Marovia::MotionType::Vertical, true);
  // A looping list is not capped by its item count: five items still fill six objects, so one item
  // is shown twice.
  EXPECT_EQ(view->virtualItems().size(), 6u);
  MoveContentTo(-100.0f);
  // One line above the start is line -1, which wraps to item 4 and is centred at +50.
  EXPECT_EQ(view->curLine(), -1);
  EXPECT_EQ(ShownAtY(50.0f), 4);

  MoveContentTo(0.0f);
  view->SetMovementType(Marovia::MovementType::Unrestricted);
  view->ScrollTo(4, 0.3f);
  EXPECT_FLOAT_EQ(view->autoScroll().EndScrollPosition.y, -100.0f);
  Frames(20);  // a third of a second
  EXPECT_FALSE(view->autoScroll().Enable);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, -100.0f);
}

TEST_F(ScrollViewTest, ScrollToWithoutDurationArrivesOnTheNextFrame) {
  Make(20, Marovia::MotionType::Vertical, false, {0, 0, 15, 0});
  view->ScrollTo(8, 0.0f);
  Frames(1);
  EXPECT_FALSE(view->autoScroll().Enable);
  // 8 * 100 plus the top margin of 15. The margin counts in the target, which is why BackTop ends
  // at 15 and not at 0.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 815.0f);
  EXPECT_EQ(view->curLine(), 8);
  view->BackTop();
  Frames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 15.0f);
}

TEST_F(ScrollViewTest, HorizontalListScrollsToNegativeX) {
  RectTransform* listRect = Rect("List", canvasObject->transform(), {0.0f, 0.0f}, {500.0f, 200.0f});
  content = Rect("Content", listRect, {0.0f, 0.0f}, {0.0f, 200.0f});
  RectTransform* tpl = Rect("Item", listRect, {0.0f, 0.0f}, {100.0f, 100.0f});
  view = listRect->gameObject()->AddComponent<ScrollView>();
  view->SetContent(content);
  view->SetMotionType(Marovia::MotionType::Horizontal);
  view->SetItemTemplate(tpl);
  view->SetNumItems(10);
  Frames(3);
  EXPECT_FLOAT_EQ(content->sizeDelta().x, 1000.0f);
  view->ScrollTo(3, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -300.0f);
  EXPECT_EQ(view->curLine(), 3);
}

TEST_F(ScrollViewTest, InertiaDecaysByTheDecelerationRate) {
  // Forty items make the content 4000 high, so the glide from 500 stays far from both ends and no
  // elastic pull mixes in.
  Make(40);
  MoveContentTo(500.0f);
  view->SetVelocity({0.0f, 1000.0f});
  engine::Engine::Step(0.1f);
  // The velocity decays first and the decayed value moves the content: 1000 * 0.135^0.1 is about
  // 818.5, so a step of 0.1 s adds about 81.9 units.
  float v = 1000.0f * Mathf::Pow(0.135f, 0.1f);
  EXPECT_FLOAT_EQ(view->velocity().y, v);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 500.0f + v * 0.1f);
  // A velocity below sqrt(10) stops at once.
  view->SetVelocity({0.0f, 3.0f});
  float y = content->anchoredPosition().y;
  Frames(1);
  EXPECT_EQ(view->velocity().y, 0.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, y);
}

TEST_F(ScrollViewTest, ElasticReturnSmoothDampsIntoBounds) {
  Make(20);
  view->SetVelocity(Vector2::zero);
  MoveContentTo(-100.0f);  // pulled down past the top
  float y = content->anchoredPosition().y;
  // A copy, since SmoothDamp updates the velocity it is given. Starting from the view's own
  // position and velocity, one call with a smooth time of 0.1 predicts the next frame of 1/60 s.
  float vel = view->velocity().y;
  ASSERT_GT(vel, 0.0f);  // the return began in the frame of the move
  float expected = Mathf::SmoothDamp(y, 0.0f, vel, 0.1f, Mathf::Infinity, 1.0f / 60.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, expected);
  float last = content->anchoredPosition().y;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // The return may slow down but must not turn back.
    EXPECT_GE(content->anchoredPosition().y, last);
    last = content->anchoredPosition().y;
  }
  EXPECT_NEAR(last, 0.0f, 0.5f);
}

TEST_F(ScrollViewTest, AutoAttachSnapsToTheNearerLineOnceInertiaDies) {
  Make(20);
  view->SetAutoAttach(true);
  MoveContentTo(120.0f);
  view->SetVelocity({0.0f, 20.0f});
  Frames(2);
  EXPECT_FALSE(view->autoScroll().Enable);  // still gliding
  EXPECT_GT(content->anchoredPosition().y, 120.0f);
  // Two seconds cover both phases: just under one second of glide, then the 0.3 s snap.
  Frames(120);
  EXPECT_FALSE(view->autoScroll().Enable);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
  EXPECT_EQ(view->velocity().y, 0.0f);

  // Past the end, an elastic list with snapping snaps instead of springing.
  MoveContentTo(-40.0f);
  EXPECT_TRUE(view->autoScroll().Enable);
  EXPECT_FLOAT_EQ(view->autoScroll().Duration, 0.3f);
  EXPECT_FLOAT_EQ(view->autoScroll().EndScrollPosition.y, 0.0f);
}

TEST_F(ScrollViewTest, WheelUsesTheLargerComponentAndIgnoresCancelTouch) {
  Make(20);
  view->SetScrollSensitivity(2.0f);
  view->cancelTouch = true;
  engine::PointerEventData e(nullptr);
  e.scrollDelta = {3.0f, 1.0f};
  MoveContentTo(100.0f);
  view->OnScroll(e);
  // The x component is the larger one and drives the vertical list: 100 + 3 * 2 = 106.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 106.0f);
}

TEST_F(ScrollViewTest, DraggingMovesTheContentUnlessTouchIsCancelled) {
  Make(20);
  // Without inertia the content rests where the drag leaves it, so the second drag can be compared
  // with the first result.
  view->SetInertia(false);
  ASSERT_TRUE(engine::UiTestDriver::Drag("Canvas/List", {0.0f, 120.0f}, 6));
  float moved = content->anchoredPosition().y;
  EXPECT_GT(moved, 0.0f);
  EXPECT_LE(moved, 120.0f);

  view->cancelTouch = true;
  ASSERT_TRUE(engine::UiTestDriver::Drag("Canvas/List", {0.0f, 120.0f}, 6));
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, moved);
}

TEST_F(ScrollViewTest, FrameWithoutTimeWhileDraggingKeepsAFiniteVelocity) {
  Make(20);
  engine::PointerEventData e(nullptr);
  e.position = {500.0f, 1000.0f};
  view->OnBeginDrag(e);
  e.position = {500.0f, 1040.0f};
  view->OnDrag(e);
  // The drag moved 40 units in a frame of zero length, and dividing by that time would give
  // infinity. The later ordinary frame is checked as well, because a non-finite velocity would
  // carry over into any value computed from it.
  engine::Engine::Step(0.0f);
  EXPECT_TRUE(std::isfinite(view->velocity().y));
  Frames(1);
  EXPECT_TRUE(std::isfinite(view->velocity().y));
}

TEST_F(ScrollViewTest, ScaleCurveShrinksItemsAwayFromTheCentre) {
  Make(20);
  view->SetScaleCurve(true);
  MoveContentTo(1.0f);
  // The item of line 2 sits at the viewport's centre, the one of line 0 201 units above it.
  for (const auto& info : view->virtualItems()) {
    RectTransform* rt = info.transform.Get();
    if (info.actualIndex == 2) {
      // The scale falls by half the distance over the viewport height: 1 unit away gives 0.999,
      // and 201 units away gives 0.799.
      EXPECT_NEAR(rt->localScale().x, 1.0f - 0.5f * (1.0f / 500.0f), 1e-5f);
    }
    if (info.actualIndex == 0) {
      EXPECT_NEAR(rt->localScale().x, 1.0f - 0.5f * (201.0f / 500.0f), 1e-5f);
    }
  }
}

}  // namespace
