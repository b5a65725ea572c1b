/*
 * Checks how a RectTransform turns anchors, pivot, offset and size into a rectangle and a local
 * position, and how it keeps them consistent when any of them changes. The parameterised cases
 * cover the basic formula, and the tests after them cover edge setters, resizing and reparenting.
 * The last one maps screen points into a rectangle, on an overlay canvas and then through a
 * camera. Results are read straight after the setters, with no frame in between.
 */
#include <gtest/gtest.h>

#include <array>

#include "UiFixture.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// A 400 x 200 parent (pivot centre) and one child with the given anchors, pivot, position, size.
struct RectCase {
  const char* name;
  // A size is the parent's size times the anchor span plus sizeDelta. The pivot sits at anchored
  // from the point that lies between the anchors in the pivot's proportion.
  Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  float x, y, width, height;  // expected rect (local, relative to the child's pivot)
  float localX, localY;       // expected local position in the parent
};

// UiFixture already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class RectTransformRects : public uitest::UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectTransformRects, RectAndLocalPosition) {
  const auto& c = GetParam();
  auto* parent = Rect("Parent", canvas->transform(), {0, 0}, {400, 200});
  auto* child = Rect("Child", parent, {0, 0}, {0, 0});
  child->SetAnchors(c.anchorMin, c.anchorMax);
  child->SetPivot(c.pivot);
  child->SetSizeDelta(c.sizeDelta);
  child->SetAnchoredPosition(c.anchored);
  auto r = child->rect();
  EXPECT_FLOAT_EQ(r.x, c.x);
  EXPECT_FLOAT_EQ(r.y, c.y);
  EXPECT_FLOAT_EQ(r.width, c.width);
  EXPECT_FLOAT_EQ(r.height, c.height);
  EXPECT_FLOAT_EQ(child->localPosition().x, c.localX);
  EXPECT_FLOAT_EQ(child->localPosition().y, c.localY);
}

// HorizontalBand, traced: the anchors span the full width, so it is 400 + 0, and have no height,
// so it is 0 + 40. The pivot is at the top, which puts the rect's y at -40, and 10 below the
// parent's top is 100 - 10 = 90.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformRects,
    ::testing::Values(
        RectCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, -50, -25, 100, 50, 10, 20},
        RectCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, 0, -50, 100, 50, -195, 95},
        RectCase{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, -190, -95, 380, 190, 0, 0},
        RectCase{"StretchedWithPivotLeft", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, 0, -100, 400, 200, -200, 0},
        RectCase{"HorizontalBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, -200, -40, 400, 40, 0, 90}),
    [](const ::testing::TestParamInfo<RectCase>& i) { return std::string(i.param.name); });

class RectTransformTest : public uitest::UiFixture {};

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
  auto* parent = Rect("Parent", canvas->transform(), {0, 0}, {400, 200});
  auto* child = Rect("Child", parent, {0, 0}, {0, 0});
  child->SetAnchors({0, 0}, {1, 1});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  // With stretched anchors the offsets are margins: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 =
  // 140 high.
  EXPECT_FLOAT_EQ(child->rect().width, 360.0f);
  EXPECT_FLOAT_EQ(child->rect().height, 140.0f);
  EXPECT_TRUE(child->offsetMin().Equals({10, 20}));
  EXPECT_TRUE(child->offsetMax().Equals({-30, -40}));

  // Replaces the vertical stretch by anchoring both ends to the top edge, so the height is now
  // fixed at 50.
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
  EXPECT_FLOAT_EQ(child->anchorMin().y, 1.0f);
  EXPECT_FLOAT_EQ(child->rect().height, 50.0f);
  // Top edge 15 below the parent's top (y = 100).
  std::array<engine::Vector3, 4> corners;
  child->GetLocalCorners(corners);
  // Corner 1 is the top left. Corners are relative to the child's own pivot, so its local position
  // is added to get parent coordinates.
  EXPECT_FLOAT_EQ(child->localPosition().y + corners[1].y, 85.0f);

  // The horizontal anchors were set to span the parent's 400, so a width of 100 takes a sizeDelta
  // of 100 - 400 = -300.
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(child->rect().width, 100.0f);
}

TEST_F(RectTransformTest, ChildrenFollowTheParentsSizeAndReparentingKeepsWhatItShould) {
  auto* parent = Rect("Parent", canvas->transform(), {0, 0}, {400, 200});
  auto* child = Rect("Child", parent, {0, 0}, {50, 50});
  child->SetAnchors({1, 1}, {1, 1});
  child->SetAnchoredPosition({-25, -25});
  // The anchor is the parent's right edge at 200, less 25.
  EXPECT_FLOAT_EQ(child->localPosition().x, 175.0f);
  parent->SetSizeDelta({600, 200});
  EXPECT_FLOAT_EQ(child->localPosition().x, 275.0f);  // still 25 from the right edge
  EXPECT_FLOAT_EQ(child->position().x, 500.0f + 275.0f);

  // Moving through the Transform re-derives the anchored position.
  child->SetLocalPosition({0, 0, 0});
  // The right edge is now at 300, so the parent's centre is 300 to the left of the anchor.
  EXPECT_FLOAT_EQ(child->anchoredPosition().x, -300.0f);

  // Reparenting keeping local values keeps the anchored position; keeping the world position
  // keeps where it is on screen.
  auto* other = Rect("Other", canvas->transform(), {100, 0}, {200, 200});
  child->SetAnchoredPosition({-25, -25});
  child->transform()->SetParent(other, false);
  EXPECT_FLOAT_EQ(child->anchoredPosition().x, -25.0f);
  // The new parent is 200 wide, so its right edge is at 100 and the same offset of -25 gives 75.
  EXPECT_FLOAT_EQ(child->localPosition().x, 75.0f);
  float worldX = child->position().x;
  child->transform()->SetParent(parent, true);
  EXPECT_FLOAT_EQ(child->position().x, worldX);
}

TEST_F(RectTransformTest, ScreenPointTestsWithAndWithoutCamera) {
  auto* box = Rect("Box", canvas->transform(), {0, 0}, {200, 100});  // screen 400..600 x 950..1050
  using U = engine::RectTransformUtility;
  EXPECT_TRUE(U::RectangleContainsScreenPoint(box, {500, 1000}, nullptr));
  // The lower left corner itself counts as inside.
  EXPECT_TRUE(U::RectangleContainsScreenPoint(box, {400, 950}, nullptr));
  EXPECT_FALSE(U::RectangleContainsScreenPoint(box, {399, 1000}, nullptr));
  Vector2 local;
  // Without a camera, screen pixels are world units on an overlay canvas. The result is relative
  // to the box's pivot at (500, 1000).
  ASSERT_TRUE(U::ScreenPointToLocalPointInRectangle(box, {550, 1010}, nullptr, local));
  EXPECT_TRUE(local.Equals({50, 10}));

  // A camera canvas: an orthographic camera of size 10 at z -10 looking at a canvas 10 ahead.
  auto* camGo = engine::GameObject::Create("Camera");
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->orthographicSize = 10.0f;
  camGo->transform()->SetPosition({0, 0, -10});
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->SetPlaneDistance(10.0f);
  canvas->SetWorldCamera(cam);
  // The canvas fills the view: 2000 screen pixels cover 20 world units.
  EXPECT_FLOAT_EQ(canvas->transform()->localScale().x, 0.01f);
  EXPECT_TRUE(U::RectangleContainsScreenPoint(box, {500, 1000}, cam));
  EXPECT_FALSE(U::RectangleContainsScreenPoint(box, {399, 1000}, cam));
  Vector2 screen = U::WorldToScreenPoint(cam, box->position());
  EXPECT_NEAR(screen.x, 500.0f, 1e-3f);
  EXPECT_NEAR(screen.y, 1000.0f, 1e-3f);
}

}  // namespace
