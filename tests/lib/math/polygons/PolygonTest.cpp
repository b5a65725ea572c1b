/*
 * Checks a polygon's derived values, its simplification and its merging with neighbours. The first
 * test reads area, centre and normal between edits, so a value kept from before an edit shows up
 * as a wrong number. Later tests go from merging two polygons to turning whole triangle lists into
 * polygons. The last two rotate the corners of the input triangles, because the result must not
 * depend on which corner a triangle starts with.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "lib/math/Math3D.h"
#include "lib/math/polygons/Polygon.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using Stagio_Tools::Core::Math3D;
using Stagio_Tools::Core::Polygon;

class PolygonTest : public testsupport::WorldTest {};

// The unit square, counter-clockwise seen from +z, so its normal is (0, 0, 1).
std::vector<Vector3> Square() { return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}; }

// The comparison depends on order and start vertex: the same loop begun at another corner fails.
// The size assertion comes first so that the indexing below stays in range.
void ExpectVertices(const Polygon& p, const std::vector<Vector3>& expected) {
  ASSERT_EQ(p.Vertices().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(p.Vertices()[i] == expected[i]) << i;
}

TEST_F(PolygonTest, CachesFollowTheEdits) {
  Polygon p(Square());
  // These reads come before the first edit on purpose, so that there are earlier results for
  // Translate, Flip and Set to outdate.
  EXPECT_FLOAT_EQ(p.Area(), 1.0f);
  EXPECT_TRUE(p.Center() == Vector3(0.5f, 0.5f, 0));
  EXPECT_TRUE(p.Normal().Equals({0, 0, 1}));

  p.Translate({1, 0, 0});
  EXPECT_TRUE(p.Center() == Vector3(1.5f, 0.5f, 0));
  EXPECT_FLOAT_EQ(p.Area(), 1.0f);

  // Flip reverses the vertex list. The moved square (1,0), (2,0), (2,1), (1,1) now starts at (1,1)
  // and ends at (1,0), which is why index 3 is checked.
  p.Flip();
  EXPECT_TRUE(p.Normal().Equals({0, 0, -1}));
  EXPECT_TRUE(p[3] == Vector3(1, 0, 0));

  // Slot 0 holds (1,1) after the flip. The loop is then (1,3), (2,1), (2,0), (1,0), and the centre
  // is the mean of the vertices: x = 6 / 4 = 1.5, y = 4 / 4 = 1.
  p.Set(0, {1, 3, 0});  // (0,1) becomes (1,3): a kite of area 2
  EXPECT_FLOAT_EQ(p.Area(), 2.0f);
  EXPECT_TRUE(p.Center() == Vector3(1.5f, 1.0f, 0));
  EXPECT_TRUE(p.Normal() == Vector3(0, 0, -1));

  // Inserting and removing the same vertex must bring the centre back to its former value.
  p.InsertVertex(1, {2.5f, 0.5f, 0});
  EXPECT_EQ(p.VertexCount(), 5);
  p.RemoveVertexAt(1);
  EXPECT_TRUE(p.Center() == Vector3(1.5f, 1.0f, 0));

  Polygon triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  try {
    triangle.RemoveVertexAt(0);
    FAIL();
  } catch (const sys::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Can't remove vertex from polygon. A polygon needs at least 3 vertices.");
  }
  Polygon quad(Square());
  quad.RemoveVertexAt(3);
  EXPECT_EQ(quad.VertexCount(), 3);
  // The cast selects the constructor that takes a polygon pointer; a bare nullptr would not name
  // the overload.
  EXPECT_THROW(Polygon(static_cast<const Polygon*>(nullptr)), sys::ArgumentNullException);
  Polygon copy(&quad);
  ExpectVertices(copy, quad.Vertices());
}

TEST_F(PolygonTest, SimplifyShapeDropsCollinearVerticesAndTheCentre) {
  Polygon p(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
  // The centre averages vertices, not area: y = (0 + 0 + 0 + 1 + 1) / 5 = 0.4. Dropping (1,0)
  // leaves the outline alone but moves the mean to 0.5, so the centre must be worked out again.
  EXPECT_TRUE(p.Center() == Vector3(1.0f, 0.4f, 0));
  p.SimplifyShape();
  ExpectVertices(p, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
  EXPECT_TRUE(p.Center() == Vector3(1.0f, 0.5f, 0));

  // The middle vertex is collinear but stays, since removing it would leave fewer than three.
  Polygon line({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
  line.SimplifyShape();
  EXPECT_EQ(line.VertexCount(), 3);

  EXPECT_TRUE(Math3D::IsLinearExtension({0, 0, 0}, {1, 0, 0}, {2, 0.000005f, 0}, 1e-5f));
  EXPECT_FALSE(Math3D::IsLinearExtension({0, 0, 0}, {1, 0, 0}, {2, 0.001f, 0}, 1e-5f));
}

TEST_F(PolygonTest, TryMergeCases) {
  Polygon a({0, 0, 0}, {1, 0, 0}, {1, 1, 0});
  Polygon b({0, 0, 0}, {1, 1, 0}, {0, 1, 0});
  EXPECT_FALSE(a.TryMerge(&a));
  EXPECT_THROW(a.TryMerge(nullptr), sys::ArgumentNullException);
  // The triangles share the diagonal from (0,0) to (1,1). The new corner (0,1) joins the end of
  // a's list, a keeps its start vertex, and b is left unchanged.
  ASSERT_TRUE(a.TryMerge(&b));
  ExpectVertices(a, Square());
  ExpectVertices(b, {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}});

  Polygon left({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  // The two triangles meet in the single point (1,0); without a common edge there is no merge.
  Polygon touching({1, 0, 0}, {2, 0, 0}, {2, 1, 0});
  EXPECT_FALSE(left.TryMerge(&touching));

  // Every vertex of the other lies on a chain of this polygon: true, nothing changes.
  Polygon big(Square());
  Polygon covered({1, 0, 0}, {1, 1, 0}, {0, 1, 0});
  EXPECT_TRUE(big.TryMerge(&covered));
  ExpectVertices(big, Square());
}

TEST_F(PolygonTest, PolygonizeTrianglesCases) {
  std::vector<Vector3> v = Square();
  auto polygons = Polygon::PolygonizeTriangles(v, std::vector<int32_t>{0, 1, 2, 0, 2, 3});
  ASSERT_EQ(polygons.size(), 1u);
  ExpectVertices(polygons[0], Square());

  std::vector<Vector3> bow = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}};
  // Both triangles use index 2 but share no edge, so they stay separate.
  EXPECT_EQ(Polygon::PolygonizeTriangles(bow, std::vector<int32_t>{0, 1, 2, 2, 3, 4}).size(), 2u);
  // Four indices do not form whole triangles.
  EXPECT_THROW(Polygon::PolygonizeTriangles(v, std::vector<int32_t>{0, 1, 2, 0}), sys::ArgumentOutOfRangeException);
}

// A centred fan of four triangles ends as the square in every one of its 81 vertex rotations.
TEST_F(PolygonTest, FanRotationsMergeIntoTheSquare) {
  std::vector<Vector3> v = {{1, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  const int fan[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}};
  for (int r = 0; r < 81; ++r) {
    std::vector<int32_t> triangles;
    // Reads r as four base-3 digits, one rotation per triangle, which gives 3^4 = 81 cases. For r
    // = 5 the digits are 2, 1, 0, 0: the first triangle becomes 2, 0, 1 and the second 2, 3, 0.
    // Rotating keeps the winding.
    for (int t = 0, code = r; t < 4; ++t, code /= 3) {
      for (int k = 0; k < 3; ++k) triangles.push_back(fan[t][(k + code % 3) % 3]);
    }
    auto polygons = Polygon::PolygonizeTriangles(v, triangles);
    ASSERT_EQ(polygons.size(), 1u) << r;
    EXPECT_FLOAT_EQ(polygons[0].Area(), 4.0f) << r;
    // Simplifies a copy, as the merged loop may still carry vertices beyond the four corners.
    Polygon simplified(&polygons[0]);
    simplified.SimplifyShape();
    EXPECT_EQ(simplified.VertexCount(), 4) << r;
  }
}

// Triangulated grids and fans with their triangle vertices rotated at random keep their area.
TEST_F(PolygonTest, PolygonizeKeepsTheArea) {
  std::mt19937 rng(99);
  for (int run = 0; run < 200; ++run) {
    std::vector<Vector3> v;
    std::vector<int32_t> triangles;
    // One shift k for the whole triangle changes its start corner but not its winding.
    auto add = [&](int32_t a, int32_t b, int32_t c) {
      int32_t t[3] = {a, b, c};
      unsigned k = rng() % 3;
      for (unsigned i = 0; i < 3; ++i) triangles.push_back(t[(i + k) % 3]);
    };
    float expected = 0;
    if (run % 2 == 0) {
      int w = 1 + static_cast<int>(rng() % 4), h = 1 + static_cast<int>(rng() % 4);
      for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x) v.push_back({static_cast<float>(x), static_cast<float>(y), 0});
      // Vertices are stored row by row with w + 1 in each; for w = 2 the point (1, 1) has index 4.
      auto id = [&](int x, int y) { return static_cast<int32_t>(y * (w + 1) + x); };
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          add(id(x, y), id(x + 1, y), id(x + 1, y + 1));
          add(id(x, y), id(x + 1, y + 1), id(x, y + 1));
        }
      expected = static_cast<float>(w * h);
    } else {
      int spokes = 3 + static_cast<int>(rng() % 8);
      v.push_back({0, 0, 0});
      for (int s = 0; s < spokes; ++s) {
        float a = 6.2831853f * static_cast<float>(s) / static_cast<float>(spokes);
        v.push_back({std::cos(a), std::sin(a), 0});
      }
      for (int s = 0; s < spokes; ++s) {
        // The modulo closes the fan: with three spokes the last triangle is 0, 3, 1.
        add(0, 1 + s, 1 + (s + 1) % spokes);
        // The expected area is summed from the triangles because the fan is a polygon inscribed in
        // the unit circle, smaller than pi.
        expected += Math3D::TriangleArea(v[0], v[static_cast<size_t>(1 + s)], v[static_cast<size_t>(1 + (s + 1) % spokes)]);
      }
    }
    auto polygons = Polygon::PolygonizeTriangles(v, triangles);
    float area = 0;
    for (const Polygon& p : polygons) area += p.Area();
    // The number of polygons is left open, since it may vary with the rotations; the total area
    // may not.
    EXPECT_NEAR(area, expected, 1e-4f * expected) << run;
  }
}

}  // namespace
