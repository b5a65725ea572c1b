// The hole mask: the geometry of the rounded and the rectangular hole (checked by where the
// vertices lie and by the area the triangles cover), the texture mapping, and which taps it takes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "support/WorldTest.h"
#include "tutorial/mask/HollowOutImage.h"

namespace Marovia {
namespace {

using engine::Vector2;

// Builds masks with a known rect and measures their meshes, so the tests can compare areas instead
// of listing each triangle.
class HollowOutImageTest : public testsupport::WorldTest {
 protected:
  // A 400 × 200 mask with its pivot at the centre.
  HollowOutImage* Make(Vector2 pivot = {0.5f, 0.5f}) {
    // The rect gets its pivot and size before the mask component is added, so the mask finds its
    // final geometry from the start.
    auto* rt = engine::GameObject::Create("mask")->AddComponent<engine::RectTransform>();
    rt->SetPivot(pivot);
    rt->SetSizeDelta({400, 200});
    return rt->gameObject()->AddComponent<HollowOutImage>();
  }
  static Vector2 At(const HollowOutImage& m, int32_t i) {
    const auto& v = m.mesh().vertices()[static_cast<size_t>(i)].position;
    return {v.x, v.y};
  }
  // The area the triangles cover, each counted once whatever its winding.
  static double Covered(const HollowOutImage& m) {
    // Each triangle adds half the absolute cross product of two of its sides. Overlapping
    // triangles are counted twice, so an overlap raises the sum just as a gap lowers it.
    const auto& idx = m.mesh().indices();
    double sum = 0;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
      Vector2 a = At(m, idx[t]), b = At(m, idx[t + 1]), c = At(m, idx[t + 2]);
      sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    return sum;
  }
  // The area inside the perimeter that starts at vertex `first`.
  static double Inside(const HollowOutImage& m, int32_t first) {
    // The shoelace formula over the vertices from `first` to the last one, with the last joined
    // back to `first`. It holds only while the perimeter is the final run of vertices in the mesh.
    const int32_t n = m.mesh().currentVertCount();
    double sum = 0;
    for (int32_t i = first; i < n; ++i) {
      Vector2 a = At(m, i), b = At(m, i + 1 < n ? i + 1 : first);
      sum += a.x * b.y - b.x * a.y;
    }
    return std::abs(sum) / 2.0;
  }
};

// Vertices 0 to 3 are the mask's corners and the hole's perimeter follows. Each quarter has
// precision + 2 points: 4 × (25 + 2) = 108, 4 × (3 + 2) = 20 and 4 × (0 + 2) = 8.
TEST_F(HollowOutImageTest, ACircleHoleIsDrawnFromItsPerimeterAndTheFrameCoversTheRest) {
  struct Case {
    int32_t precision;
    int32_t perimeter;
  };
  for (Case c : {Case{25, 108}, Case{3, 20}, Case{0, 8}}) {
    HollowOutImage* m = Make();
    // With no straight edges between the arcs, the rounded hole becomes a circle.
    m->cornerSize = {0, 0};
    m->SetTarget(Vector2{40, -10}, 50.0f, c.precision);
    ASSERT_EQ(m->mesh().currentVertCount(), 4 + c.perimeter) << c.precision;
    EXPECT_FLOAT_EQ(At(*m, 0).x, -200.0f);
    EXPECT_FLOAT_EQ(At(*m, 0).y, 100.0f);
    EXPECT_FLOAT_EQ(At(*m, 2).x, 200.0f);
    EXPECT_FLOAT_EQ(At(*m, 2).y, -100.0f);
    for (int32_t i = 4; i < 4 + c.perimeter; ++i) {
      Vector2 p = At(*m, i);
      EXPECT_NEAR(std::hypot(p.x - 40.0, p.y + 10.0), 50.0, 1e-3) << c.precision << " vertex " << i;
    }
    // The first point is straight above the centre, the top-right arc turns clockwise from it.
    EXPECT_NEAR(At(*m, 4).y, 40.0f, 1e-3);
    if (c.precision > 0) {
      EXPECT_GT(At(*m, 6).x, 40.0f);
    }
    // The expected area uses the polygon the mesh really has, not the circle's 7854 or so, so the
    // check also holds for the coarse shapes of low precision.
    EXPECT_NEAR(Covered(*m), 400.0 * 200.0 - Inside(*m, 4), 0.5) << c.precision;
  }
}

TEST_F(HollowOutImageTest, ARoundedHoleKeepsItsStraightEdgesAndANegativeCornerIsStoredAsZero) {
  // With the pivot in the corner, the rect runs from (0, 0) to (400, 200) and the origin below is
  // its middle.
  HollowOutImage* m = Make({0, 0});
  m->origin = {200, 100};
  m->radius = 20;
  m->precision = 4;
  // The corner size adds to the radius on each side: the hole reaches 30 + 20 = 50 sideways and 10
  // + 20 = 30 up and down.
  m->cornerSize = {30, 10};
  // The fields are plain data, so the mesh follows them only after this call.
  m->SetVerticesDirty();
  // Top edge, then the right edge after the first arc.
  EXPECT_FLOAT_EQ(At(*m, 4).x, 170.0f);
  EXPECT_FLOAT_EQ(At(*m, 4).y, 130.0f);
  EXPECT_FLOAT_EQ(At(*m, 5).x, 230.0f);
  // The first arc has 4 + 2 = 6 points, vertices 5 to 10, so vertex 10 is the top of the right
  // edge and 11 its bottom.
  EXPECT_FLOAT_EQ(At(*m, 10).x, 250.0f);
  EXPECT_FLOAT_EQ(At(*m, 10).y, 110.0f);
  EXPECT_FLOAT_EQ(At(*m, 11).y, 90.0f);
  EXPECT_NEAR(Covered(*m), 400.0 * 200.0 - Inside(*m, 4), 0.5);
  m->cornerSize = {-5, 8};
  m->SetVerticesDirty();
  EXPECT_EQ(m->cornerSize.x, 0.0f);
  EXPECT_EQ(m->cornerSize.y, 8.0f);
}

TEST_F(HollowOutImageTest, ReverseFillsOnlyTheHole) {
  HollowOutImage* m = Make();
  // In this mode the mesh has no frame corners: vertex 0 is the hole's centre and the perimeter
  // starts at vertex 1.
  m->Reverse = true;
  m->SetTarget(Vector2{-50, 20}, 30.0f, 25);
  EXPECT_FLOAT_EQ(At(*m, 0).x, -50.0f);
  EXPECT_FLOAT_EQ(At(*m, 0).y, 20.0f);
  EXPECT_EQ(m->mesh().currentVertCount(), 1 + 108);
  EXPECT_NEAR(Covered(*m), Inside(*m, 1), 0.5);
}

TEST_F(HollowOutImageTest, TheRectangularHoleKeepsItsSizeUnderEachAxisScale) {
  HollowOutImage* m = Make();
  m->HollowCircle = false;
  // The hole size is given before scaling, so the mesh must undo the scale on each axis: half
  // sizes 20 and 10 become 20 / 2 = 10 and 10 / 0.5 = 20. Around x = 10 that gives 0 to 20 across
  // and -20 to 20 upwards.
  m->transform()->SetLocalScale({2.0f, 0.5f, 1.0f});
  m->origin = {10, 0};
  m->SetTarget(Vector2{20, 10});
  ASSERT_EQ(m->mesh().currentVertCount(), 8);
  EXPECT_FLOAT_EQ(At(*m, 4).x, 0.0f);
  EXPECT_FLOAT_EQ(At(*m, 4).y, 20.0f);
  EXPECT_FLOAT_EQ(At(*m, 6).x, 20.0f);
  EXPECT_FLOAT_EQ(At(*m, 6).y, -20.0f);
  EXPECT_NEAR(Covered(*m), 400.0 * 200.0 - 20.0 * 40.0, 1e-3);
  m->Reverse = true;
  m->SetVerticesDirty();
  EXPECT_NEAR(Covered(*m), 20.0 * 40.0, 1e-3);
}

TEST_F(HollowOutImageTest, TextureCoordinatesPutTheSpriteCentreAtThePivotAndColourIsCarried) {
  HollowOutImage* m = Make({0.25f, 0.5f});
  m->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
  m->SetTarget(Vector2{0, 0}, 10.0f, 1);
  // Without a sprite the texture coordinates stay 0, while the colour still reaches each vertex;
  // alpha 0.5 becomes 128.
  for (const auto& v : m->mesh().vertices()) {
    EXPECT_EQ(v.uv0.x, 0.0f);
    EXPECT_EQ(v.color, engine::Color32(255, 0, 0, 128));
  }
  m->m_Sprite = engine::Sprite::Create("dark", engine::Rect(0, 0, 4, 4));
  m->SetVerticesDirty();
  // The top-left corner lies 100 left of and 100 above the pivot.
  EXPECT_FLOAT_EQ(m->mesh().vertices()[0].uv0.x, 0.5f - 100.0f / 400.0f);
  EXPECT_FLOAT_EQ(m->mesh().vertices()[0].uv0.y, 0.5f + 100.0f / 200.0f);
}

TEST_F(HollowOutImageTest, TapsPassOnlyThroughTheTargetOrTheFilterRects) {
  // The rects are 40 wide and high, so a tap at (110, 90) is 10 off the centre (100, 100) on each
  // axis, within the half size of 20.
  auto rect = [](Vector2 centre) {
    auto* rt = engine::GameObject::Create("target")->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({40, 40});
    rt->SetPosition({centre.x, centre.y, 0});
    return engine::Ref<engine::RectTransform>(rt);
  };
  HollowOutImage* m = Make();
  auto a = rect({100, 100}), b = rect({300, 100});
  struct Case {
    const char* what;
    engine::Ref<engine::RectTransform> target;
    std::vector<engine::Ref<engine::RectTransform>> filters;
    Vector2 tap;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"inside the target", a, {}, {110, 90}, false},
      {"outside the target", a, {}, {300, 100}, true},
      {"the target wins over the filters", a, {b}, {300, 100}, true},
      {"no target, no filters", {}, {}, {110, 90}, true},
      {"inside a filter rect", {}, {a, b}, {300, 100}, false},
      {"outside every filter rect", {}, {a, b}, {200, 100}, true},
  };
  // One mask serves all the cases, so both setters run each time; the empty values clear what the
  // case before left.
  for (const Case& c : cases) {
    m->SetTarget(c.target);
    m->SetTargets(c.filters);
    // True means the mask takes the tap itself; false lets it through to what lies beneath.
    EXPECT_EQ(m->IsRaycastLocationValid(c.tap, nullptr), c.taken) << c.what;
  }
}

}  // namespace
}  // namespace Marovia
