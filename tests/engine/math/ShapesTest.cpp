/*
 * Checks colours, rectangles, boxes and planes, mainly at the edges where conventions differ.
 * Rectangles and integer boxes leave out their maximum edge, so neighbouring tiles never share a
 * cell, while the float box includes its faces. Colour tests cover parsing, byte rounding and
 * clamping. The ray tests share one distance variable, which each hit overwrites.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class ColorTest : public testsupport::WorldTest {};

TEST_F(ColorTest, ParsesHtmlColours) {
  struct Case {
    const char* text;
    bool ok;
    Color32 expected;
  };
  // Short forms double each digit, so #1234 becomes 11 22 33 44 in hex, or 17, 34, 51, 68. Without
  // an alpha part the colour is opaque. A hex form needs its leading # and 3, 4, 6 or 8 digits,
  // and a name must match as a whole: "reddish" is not red.
  const Case cases[] = {
      {"#FF0000", true, {255, 0, 0, 255}},   {"#00ff0080", true, {0, 255, 0, 128}}, {"#F00", true, {255, 0, 0, 255}},
      {"#1234", true, {17, 34, 51, 68}},     {"red", true, {255, 0, 0, 255}},       {"DarkBlue", true, {0, 0, 160, 255}},
      {"#GG0000", false, {0, 0, 0, 0}},      {"", false, {0, 0, 0, 0}},             {"#", false, {0, 0, 0, 0}},
      {"#12345", false, {0, 0, 0, 0}},       {"#123456789", false, {0, 0, 0, 0}},   {"FF0000", false, {0, 0, 0, 0}},
      {"reddish", false, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from white so that a failed parse must be seen to overwrite the output with
    // transparent black, not leave it alone.
    Color color = Color::white;
    EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, color), c.ok);
    EXPECT_EQ(Color32(color), c.expected);
  }
  // 0.5 * 255 is 127.5, which rounds to 128, or 80 in hex.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.0f, 0.0f, 1.0f, 0.0f)), "0000FF00");
}

TEST_F(ColorTest, ConversionsAndBlending) {
  EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));  // clamped, 127.5 to even
  Color back = Color32(51, 102, 153, 255);
  EXPECT_FLOAT_EQ(back.g, 0.4f);
  EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.25f) == Color(0.25f, 0.25f, 0.25f, 1.0f));
  EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 4.0f) == Color::white);
  // Blending bytes drops the fraction: 127.5 becomes 127 here, whereas converting a float colour
  // rounds it to 128.
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
  // 200 + 55 * 3 is 365, which would wrap to 109 in a byte.
  EXPECT_EQ(Color32::LerpUnclamped({200, 0, 0, 0}, {255, 0, 0, 0}, 3.0f).r, 255);  // clamped, not wrapped
  float h, s, v;
  Color::RGBToHSV(Color(0.0f, 0.5f, 1.0f), h, s, v);
  EXPECT_TRUE(Color::HSVToRGB(h, s, v) == Color(0.0f, 0.5f, 1.0f));
  EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

class ShapesTest : public testsupport::WorldTest {};

TEST_F(ShapesTest, RectEdgesAndOverlaps) {
  Rect r{0, 0, 10, 5};
  EXPECT_TRUE(r.Contains(Vector2(0, 0)));
  EXPECT_FALSE(r.Contains(Vector2(10, 2)));  // the maximum edge is outside
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));   // touching only
  EXPECT_TRUE(r.Overlaps({9.5f, 4, 5, 5}));
  // A negative size runs back from the corner, so this covers 0 to 10 by 0 to 5, and xMin reports
  // the smaller edge.
  Rect inverted{10, 5, -10, -5};
  EXPECT_TRUE(inverted.Contains(Vector2(5, 2)));
  EXPECT_FLOAT_EQ(inverted.xMin(), 0.0f);
  // Moving the left edge keeps the right one in place: x becomes 2 and the width shrinks from 10
  // to 8.
  r.SetXMin(2);
  EXPECT_FLOAT_EQ(r.width, 8.0f);
  EXPECT_FLOAT_EQ(r.xMax(), 10.0f);
  EXPECT_TRUE(r.center() == Vector2(6, 2.5f));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
  EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

TEST_F(ShapesTest, BoundsIntForTileMaps) {
  // Built from a corner and a size, so x covers -2 up to but not including 1, and the box holds 3
  // * 2 * 1 = 6 cells.
  BoundsInt b{{-2, 1, 0}, {3, 2, 1}};
  EXPECT_EQ(b.xMin(), -2);
  EXPECT_EQ(b.xMax(), 1);
  EXPECT_TRUE(b.Contains({-2, 1, 0}));
  EXPECT_FALSE(b.Contains({1, 1, 0}));  // maximum edge exclusive
  EXPECT_FALSE(b.Contains({0, 1, 1}));
  auto cells = b.allPositionsWithin();
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[0], Vector3Int(-2, 1, 0));
  EXPECT_EQ(cells[1], Vector3Int(-1, 1, 0));  // x fastest
  // A row is three cells long, so index 3 is the start of the second row.
  EXPECT_EQ(cells[3], Vector3Int(-2, 2, 0));
  BoundsInt negative{{5, 5, 0}, {-2, -2, 1}};
  EXPECT_EQ(negative.min(), Vector3Int(3, 3, 0));
  EXPECT_TRUE(negative.Contains({4, 4, 0}));
  EXPECT_TRUE(BoundsInt({0, 0, 0}, {4, 4, 0}).allPositionsWithin().empty());  // flat box holds no cell
  BoundsInt clamp{{-5, -5, 0}, {20, 20, 1}};
  // The box runs from -5 to 15 on x and y, and both ends are pulled in to 0 and 4.
  clamp.ClampToBounds({{0, 0, 0}, {4, 4, 1}});
  EXPECT_EQ(clamp, BoundsInt({0, 0, 0}, {4, 4, 1}));
  RectInt ri{0, 0, 3, 3};
  EXPECT_TRUE(ri.Contains({2, 2}));
  EXPECT_FALSE(ri.Contains({3, 0}));
  EXPECT_EQ(ri.allPositionsWithin().size(), 9u);
}

TEST_F(ShapesTest, BoundsContainEncapsulateAndRays) {
  // Built from a centre and a full size, unlike BoundsInt, so this box reaches from -1 to 1 on
  // each axis.
  Bounds b{{0, 0, 0}, {2, 2, 2}};
  EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces inclusive
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
  EXPECT_FALSE(b.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
  // Growing to reach x = 3 leaves the other faces alone, so the centre moves to 1.
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_TRUE(b.min() == Vector3(-1, -1, -1));
  EXPECT_TRUE(b.max() == Vector3(3, 1, 1));
  EXPECT_TRUE(b.center == Vector3(1, 0, 0));
  // A box of size 1 centred at y = 5 has its top at 5.5.
  b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
  EXPECT_FLOAT_EQ(b.max().y, 5.5f);
  b.SetMinMax({0, 0, 0}, {4, 2, 2});
  EXPECT_TRUE(b.size() == Vector3(4, 2, 2));
  float d = -1.0f;
  EXPECT_TRUE(b.IntersectRay(Ray({-3, 1, 1}, {1, 0, 0}), d));
  EXPECT_FLOAT_EQ(d, 3.0f);
  // The box lies behind this ray, and a hit at a negative distance does not count.
  EXPECT_FALSE(b.IntersectRay(Ray({-3, 1, 1}, {-1, 0, 0}), d));
  EXPECT_TRUE(b.IntersectRay(Ray({1, 1, 1}, {0, 1, 0}), d));
  EXPECT_FLOAT_EQ(d, 0.0f);  // origin inside
  Plane ground(Vector3::up, Vector3::zero);
  EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -2, 0}), d));
  // The distance is in world units although the direction was given with length 2; counted in
  // multiples of that direction it would be 2.5.
  EXPECT_FLOAT_EQ(d, 5.0f);
  // A ray parallel to the plane never meets it.
  EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), d));
  // The distance is signed, and points on the side away from the normal are negative.
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({3, -2, 1}), -2.0f);
}

}  // namespace
}  // namespace engine
