/*
 * Checks that a text's character quads are bent onto a circle whose top touches the middle of the
 * baseline. Short strings are laid out with quads 10 wide and 20 high, the curve component
 * rewrites their vertices during a frame, and the tests read the displayed result. Counting the
 * vertex pushes shows when the component works and when it leaves the text alone.
 */
#include "common/widgets/TextProOnACircleCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/widgets/QuadText.h"
#include "engine/ui/UiFixture.h"

namespace {

using Marovia::QuadText;
using Scripts::Utilities::TextProOnACircleCurve;

class CurvedTextTest : public uitest::UiFixture {
 protected:
  QuadText* MakeText(const std::string& content) {
    auto* rt = Rect("Curved", canvasObject->transform(), {0, 0}, {400, 40});
    auto* text = rt->gameObject()->AddComponent<QuadText>();
    text->SetFontSize(20);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetText(content);
    // The text and its curve share one object. This call also sets the curve field, so a test must
    // make its text before it touches the curve.
    curve = rt->gameObject()->AddComponent<TextProOnACircleCurve>();
    return text;
  }
  TextProOnACircleCurve* curve = nullptr;
};

TEST_F(CurvedTextTest, CentredCharacterStaysUprightOnTheAxis) {
  QuadText* text = MakeText("A");
  Frames(1);
  ASSERT_EQ(text->displayedVertices().size(), 4u);
  const auto& v = text->displayedVertices();
  // The quad is unchanged: no turn and the origin maps to itself.
  EXPECT_NEAR(v[0].x, -5.0f, 1e-4);
  EXPECT_NEAR(v[0].y, 0.0f, 1e-4);
  EXPECT_NEAR(v[2].x, 5.0f, 1e-4);
  EXPECT_NEAR(v[2].y, 20.0f, 1e-4);
}

TEST_F(CurvedTextTest, CharactersSitOnTheCircleTurnedTowardsItsCentre) {
  QuadText* text = MakeText("ABCDE");  // 50 wide, centred on 0
  curve->radius = 40.0f;
  Frames(1);
  const auto& v = text->displayedVertices();
  ASSERT_EQ(v.size(), 20u);
  for (int c = 0; c < 5; ++c) {
    // A character has four vertices in the order bottom left, top left, top right, bottom right.
    const engine::Vector3 bl = v[c * 4], tl = v[c * 4 + 1], br = v[c * 4 + 3];
    engine::Vector3 base = (bl + br) * 0.5f;
    // The circle's centre is (0, -40), so adding 40 to y measures from there. It is the middle of
    // the bottom edge that lies on the circle, not its corners.
    EXPECT_NEAR(std::hypot(base.x, base.y + 40.0f), 40.0, 1e-3) << c;
    // The left edge points away from the centre.
    double ux = tl.x - bl.x, uy = tl.y - bl.y;
    double rx = base.x, ry = base.y + 40.0;
    // This is the cosine of the angle between the left edge and the radius; 1 means they are
    // parallel and point outwards.
    EXPECT_NEAR((ux * rx + uy * ry) / (std::hypot(ux, uy) * std::hypot(rx, ry)), 1.0, 1e-4) << c;
    // The edge keeps its 20 units, so characters are turned but not stretched.
    EXPECT_NEAR(std::hypot(ux, uy), 20.0, 1e-3) << c;
  }
  // Left of centre bends down on the left, symmetric on the right.
  EXPECT_NEAR(v[0].x, -v[19].x, 1e-3);
  // Vertex 0 is the outer bottom corner of A and vertex 19 that of E, so the two must mirror each
  // other.
  EXPECT_NEAR(v[0].y, v[19].y, 1e-3);
  EXPECT_LT(v[0].y, 0.0f);
}

TEST_F(CurvedTextTest, EmptyTextIsLeftUntouched) {
  QuadText* text = MakeText("");
  Frames(2);
  EXPECT_EQ(text->vertexPushCount(), 0);
  EXPECT_TRUE(text->displayedVertices().empty());
}

TEST_F(CurvedTextTest, RunsEveryLateFrameWhileEnabled) {
  QuadText* text = MakeText("AB");
  Frames(3);
  // One push in each of the three frames, even though the text did not change in between.
  EXPECT_EQ(text->vertexPushCount(), 3);
  curve->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(text->vertexPushCount(), 3);
}

}  // namespace
