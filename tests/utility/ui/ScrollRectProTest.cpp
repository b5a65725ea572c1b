/*
 * Covers two scroll rects: one that works out its own release speed and keeps pointer events from
 * its parents, and one that lets an enclosing list take over a gesture along the other axis. The
 * release tests call the drag handlers directly and advance frames in between, because the speed
 * depends on the time between events. The tap and nesting tests go through the UI driver, which
 * finds objects by their path, so the object names here matter. Pointer events are also passed on
 * to an optional helper set by Init.
 */
#include "utility/ui/ScrollRectPro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../engine/ui/UiFixture.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/UiTestDriver.h"
#include "utility/ui/CustomScrollRect.h"

namespace {

using engine::PointerEventData;
using engine::RectTransform;
using engine::Vector2;

// Sits on the parent of the scroll rect, where a click would arrive if the scroll rect let it
// bubble up.
class ClickCounter : public engine::MonoBehaviour, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

// Notes the order in which the scroll rect forwards its events.
class RecordingHelper : public Utility::IEventSystemHelperPro, public engine::Liveness {
 public:
  void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
  void OnDrag(PointerEventData&) override { calls.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
  void OnPointerClick(PointerEventData&) override { calls.push_back("click"); }
  void OnPointerUp(PointerEventData&) override { calls.push_back("up"); }
  void OnPointerDown(PointerEventData&) override { calls.push_back("down"); }
  std::vector<std::string> calls;
};

class ScrollRectProTest : public uitest::UiFixture {
 protected:
  // A vertical scroll rect with a tall content.
  Utility::ScrollRectPro* MakePro(engine::Transform* parent) {
    RectTransform* r = Rect("Pro", parent, {0.0f, 0.0f}, {400.0f, 600.0f});
    // The image gives pointer events a graphic to hit; without one a tap on this object would find
    // nothing.
    r->gameObject()->AddComponent<engine::Image>();
    content = Rect("Content", r, {0.0f, 0.0f}, {400.0f, 3000.0f});
    auto* pro = r->gameObject()->AddComponent<Utility::ScrollRectPro>();
    pro->SetContent(content);
    pro->SetHorizontal(false);
    // Unrestricted movement leaves out clamping and springing back, which would alter the
    // positions and speeds being checked.
    pro->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    return pro;
  }

  // One drag event moving the pointer by `dy`.
  static void DragBy(Utility::ScrollRectPro* pro, PointerEventData& e, float dy) {
    e.delta = {0.0f, dy};
    // The position adds up over the calls, so a test can read the distance travelled from it.
    e.position += e.delta;
    pro->OnDrag(e);
  }

  RectTransform* content = nullptr;
};

TEST_F(ScrollRectProTest, DecelerationIsFixedAtCreation) {
  auto* pro = MakePro(canvasObject->transform());
  EXPECT_FLOAT_EQ(pro->decelerationRate(), 0.135f);
}

TEST_F(ScrollRectProTest, FastReleaseFlingsAtTwiceTheMeanSpeedSinceTheLastTurn) {
  auto* pro = MakePro(canvasObject->transform());
  PointerEventData e(nullptr);
  e.position = {500.0f, 1000.0f};
  pro->OnBeginDrag(e);
  DragBy(pro, e, -20.0f);  // downwards first
  // These frames belong to the downward stretch and must not count in the mean, which starts anew
  // at the turn.
  Frames(2);
  DragBy(pro, e, 15.0f);  // the turn upwards: the stretch starts here
  // Read after the turning event, so its 15 units are not part of the distance.
  float start = e.position.y;
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    DragBy(pro, e, 20.0f);
  }
  // The time runs up to the release, so this frame counts as well, giving four in total.
  Frames(1);
  float dt = 4.0f / 60.0f;
  float d = e.position.y - start;
  pro->OnEndDrag(e);
  // Three moves of 20 give 60 in 4/60 s, a mean of 900 units per second, so the fling starts at
  // 1800.
  EXPECT_NEAR(pro->velocity().y, 2.0f * d / dt, 0.5f);
  EXPECT_EQ(pro->_lastForward, -1);
  EXPECT_FALSE(pro->isDrag);
}

TEST_F(ScrollRectProTest, SlowLastDragKeepsTheScrollRectsOwnSpeed) {
  auto* pro = MakePro(canvasObject->transform());
  PointerEventData e(nullptr);
  e.position = {500.0f, 1000.0f};
  pro->OnBeginDrag(e);
  DragBy(pro, e, 30.0f);
  Frames(3);
  // A last move of 5 counts as slow, while the 20 of the previous test counts as fast, so no fling
  // is computed here.
  DragBy(pro, e, 5.0f);
  // Set after the last drag event, so the release is the one step left that could replace it.
  pro->SetVelocity({0.0f, 77.0f});
  pro->OnEndDrag(e);
  EXPECT_FLOAT_EQ(pro->velocity().y, 77.0f);
}

TEST_F(ScrollRectProTest, ReleaseInTheFrameOfATurnNeverGivesAVelocityThatIsNotANumber) {
  auto* pro = MakePro(canvasObject->transform());
  PointerEventData e(nullptr);
  e.position = {500.0f, 1000.0f};
  pro->OnBeginDrag(e);
  DragBy(pro, e, 30.0f);
  Frames(2);
  DragBy(pro, e, -30.0f);  // turn, then release at once
  // No frame has passed and no distance was covered since the turn, so a plain mean would be 0 /
  // 0.
  pro->OnEndDrag(e);
  EXPECT_TRUE(std::isfinite(pro->velocity().y));
  Frames(2);
  // A bad speed would be added to the content's position in the next frames, so that is checked
  // too.
  EXPECT_TRUE(std::isfinite(content->anchoredPosition().y));
}

TEST_F(ScrollRectProTest, ContentThatLostItsPositionGoesBackToTheOrigin) {
  MakePro(canvasObject->transform());
  // One broken coordinate is enough: x is a valid 12 but is reset along with y.
  content->SetAnchoredPosition({12.0f, std::nanf("")});
  // The repair happens in the frame update, not when the position is set.
  Frames(1);
  EXPECT_EQ(content->anchoredPosition().x, 0.0f);
  EXPECT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollRectProTest, PointerEventsStopHereAndReachTheHelper) {
  RectTransform* holder = Rect("Holder", canvasObject->transform(), {0.0f, 0.0f}, {1000.0f, 2000.0f});
  auto* counter = holder->gameObject()->AddComponent<ClickCounter>();
  auto* pro = MakePro(holder);
  ASSERT_NE(engine::UiTestDriver::Tap("Canvas/Holder/Pro"), nullptr);
  // No helper is set yet, and still the click stops at the scroll rect.
  EXPECT_EQ(counter->clicks, 0);

  RecordingHelper helper;
  pro->Init(&helper);
  engine::UiTestDriver::Tap("Canvas/Holder/Pro");
  EXPECT_EQ(helper.calls, (std::vector<std::string>{"down", "up", "click"}));
  helper.calls.clear();
  engine::UiTestDriver::Drag("Canvas/Holder/Pro", {0.0f, 100.0f}, 4);
  ASSERT_GE(helper.calls.size(), 3u);
  EXPECT_EQ(helper.calls.front(), "down");
  EXPECT_NE(std::find(helper.calls.begin(), helper.calls.end(), "begin"), helper.calls.end());
  // The order of the end of the drag and the release of the pointer is left open; either may come
  // last.
  EXPECT_EQ(helper.calls.back() == "end" || helper.calls.back() == "up", true);
  EXPECT_GT(content->anchoredPosition().y, 0.0f);  // the scroll rect itself scrolled too

  // Passing null detaches the helper, and clicks must still not reach the holder.
  pro->Init(nullptr);
  helper.calls.clear();
  engine::UiTestDriver::Tap("Canvas/Holder/Pro");
  EXPECT_TRUE(helper.calls.empty());
  EXPECT_EQ(counter->clicks, 0);
}

// A sideways list inside a vertical page.
class NestedScrollTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RectTransform* page = Rect("Page", canvasObject->transform(), {0.0f, 0.0f}, {1000.0f, 2000.0f});
    page->gameObject()->AddComponent<engine::Image>();
    pageContent = Rect("PageContent", page, {0.0f, 0.0f}, {1000.0f, 6000.0f});
    outer = page->gameObject()->AddComponent<engine::ScrollRect>();
    outer->SetContent(pageContent);
    outer->SetHorizontal(false);
    outer->SetInertia(false);
    outer->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);

    // The row lies inside the page's content, so the page is among its ancestors, where the inner
    // list looks for its parent.
    RectTransform* row = Rect("Row", pageContent, {0.0f, 0.0f}, {1000.0f, 300.0f});
    row->gameObject()->AddComponent<engine::Image>();
    rowContent = Rect("RowContent", row, {0.0f, 0.0f}, {4000.0f, 300.0f});
    inner = row->gameObject()->AddComponent<Utility::CustomScrollRect>();
    inner->SetContent(rowContent);
    inner->SetVertical(false);
    // Without inertia a list stops at the release and cannot drift into the next case.
    inner->SetInertia(false);
    inner->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
  }

  engine::ScrollRect* outer = nullptr;
  Utility::CustomScrollRect* inner = nullptr;
  RectTransform* pageContent = nullptr;
  RectTransform* rowContent = nullptr;
};

TEST_F(NestedScrollTest, FindsTheEnclosingScrollRect) {
  EXPECT_EQ(inner->parentScrollRect(), outer);
  // 0 stands for a list that scrolls sideways.
  EXPECT_EQ(inner->direction(), 0);
}

TEST_F(NestedScrollTest, TheFirstMovementChoosesWhichListScrollsForTheWholeGesture) {
  struct Case {
    const char* name;
    Vector2 delta;
    bool innerMoves;
  };
  // The sideways case still has 30 upwards and the upwards case 30 sideways; that smaller part
  // must not move the other list. With equal parts the gesture goes to the page, so the row needs
  // strictly more sideways movement.
  for (const Case& c : {Case{"sideways", {300.0f, 30.0f}, true}, Case{"upwards", {30.0f, 300.0f}, false},
                        Case{"diagonal", {200.0f, 200.0f}, false}}) {
    SCOPED_TRACE(c.name);
    // The previous case has moved one of the two contents, and the checks below compare with 0.
    rowContent->SetAnchoredPosition({0.0f, 0.0f});
    pageContent->SetAnchoredPosition({0.0f, 0.0f});
    ASSERT_TRUE(engine::UiTestDriver::Drag("Canvas/Page/PageContent/Row", c.delta, 6));
    Frames(1);
    if (c.innerMoves) {
      EXPECT_GT(rowContent->anchoredPosition().x, 0.0f);
      EXPECT_FLOAT_EQ(pageContent->anchoredPosition().y, 0.0f);
    } else {
      EXPECT_FLOAT_EQ(rowContent->anchoredPosition().x, 0.0f);
      EXPECT_GT(pageContent->anchoredPosition().y, 0.0f);
    }
    // The end of the drag must reach the list that took over as well, or it would believe it is
    // still being dragged.
    EXPECT_FALSE(outer->dragging());
    EXPECT_FALSE(inner->dragging());
  }
}

}  // namespace
