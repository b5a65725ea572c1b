/*
 * Checks ear-cutting triangulation, the geometric helpers around it and the building of a mesh
 * from polygons. Small shapes are compared index by index, which fixes the order in which corners
 * are cut as well as the area covered. The winding tests pass a normal to one overload and let the
 * other derive it, as the outcome for a clockwise list depends on that choice. Degenerate input
 * such as point pairs, collinear corners and empty lists is covered alongside the regular shapes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/mesh/Mesh.h"
#include "lib/math/Math3D.h"
#include "lib/math/polygons/Polygon.h"
#include "lib/math/polygons/PolygonUtil.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using Stagio_Tools::Core::Math3D;
using Stagio_Tools::Core::Polygon;
using Stagio_Tools::Core::PolygonUtil;
using Triangles = std::vector<int32_t>;

class PolygonUtilTest : public testsupport::WorldTest {};

const Vector3 kUp{0, 0, 1};

TEST_F(PolygonUtilTest, FixedPathsAndEarCuttingCases) {
  struct Case {
    const char* name;
    std::vector<Vector3> vertices;
    Triangles expected;
  };
  // Four corners can be split along either diagonal, and the table fixes which: 0-2 for the
  // square, 1-3 for the kite. In the last case vertex 1 lies on a straight edge and is never the
  // middle index of a triangle.
  const std::vector<Case> cases = {
      {"point pair", {{0, 0, 0}, {1, 0, 0}}, {}},
      {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}},
      {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3}},
      {"kite", {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {0, 1, 0}}, {0, 1, 3, 1, 2, 3}},
      {"pentagon", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}}, {4, 0, 1, 4, 1, 2, 2, 3, 4}},
      {"straight corner", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, {4, 0, 1, 1, 2, 3, 1, 3, 4}},
  };
  for (const auto& c : cases) {
    // The leading 7 stands for earlier content: this overload must append to the list and not
    // clear it.
    Triangles triangles = {7};
    PolygonUtil::TriangulateWithCuttingEars(c.vertices, kUp, triangles);
    Triangles expected = {7};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(triangles, expected) << c.name;
    EXPECT_EQ(PolygonUtil::TriangulateWithCuttingEars(c.vertices, kUp), c.expected) << c.name;
  }
}

TEST_F(PolygonUtilTest, WindingAndReflexCorners) {
  // The pentagon listed clockwise, so its winding disagrees with kUp.
  std::vector<Vector3> reversed = {{0, 1, 0}, {1, 2, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}};
  Triangles triangles;
  try {
    PolygonUtil::TriangulateWithCuttingEars(reversed, kUp, triangles);
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "This polygon cannot be triangulated.");
  }
  // The failed call must leave no partial triangles behind in the caller's list.
  EXPECT_TRUE(triangles.empty());
  // Without a given normal the direction comes from the vertices, so the same list works: 3 * (5 -
  // 2) = 9 indices.
  EXPECT_EQ(PolygonUtil::TriangulateWithCuttingEars(reversed).size(), 9u);

  // An L shape whose vertex 3, at (1,1), is the reflex corner. Six vertices give four triangles,
  // hence 12 indices.
  std::vector<Vector3> ell = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  Triangles cut = PolygonUtil::TriangulateWithCuttingEars(ell, kUp);
  ASSERT_EQ(cut.size(), 12u);
  float area = 0;
  for (size_t t = 0; t < cut.size(); t += 3) {
    Vector3 a = ell[static_cast<size_t>(cut[t])], b = ell[static_cast<size_t>(cut[t + 1])],
            c = ell[static_cast<size_t>(cut[t + 2])];
    // A positive z means counter-clockwise, like the outline. Together with the total of 3 (2 by 1
    // plus 1 by 1) this rules out flipped triangles that would hide in an unsigned area sum.
    EXPECT_GT(Vector3::Cross(b - a, c - a).z, 0.0f);
    area += Math3D::TriangleArea(a, b, c);
  }
  EXPECT_FLOAT_EQ(area, 3.0f);
  EXPECT_FLOAT_EQ(Math3D::InnerAngle(ell[2], ell[3], ell[4], kUp), 270.0f);

  // A spike (angle 0) and a corner a hair past straight are passed over, never cut.
  std::vector<Vector3> spiky = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {2, 2.0f, 0}, {0, 2, 0}};
  Triangles spikes = PolygonUtil::TriangulateWithCuttingEars(spiky, kUp);
  // The middle index of a triple is the corner that was cut, as in 4, 0, 1 for corner 0. Index 4
  // is the spike tip at (2,4), whose two neighbours both lie at (2,2).
  for (size_t t = 0; t < spikes.size(); t += 3) EXPECT_NE(spikes[t + 1], 4) << "the spike tip was cut";
}

TEST_F(PolygonUtilTest, Primitives) {
  Vector3 p0{0, 0, 0}, p1{3, 0, 0}, p2{0, 3, 0};
  // The components x, y, z are the weights of p0, p1, p2, so a corner gives 1 for itself. The
  // point (1,1) is the centroid and gives three thirds.
  Vector3 b = Math3D::PointToBarycentric(p0, p1, p2, p1);
  EXPECT_NEAR(b.x, 0, 1e-6f);
  EXPECT_NEAR(b.y, 1, 1e-6f);
  EXPECT_NEAR(b.z, 0, 1e-6f);
  b = Math3D::PointToBarycentric(p0, p1, p2, {1, 1, 0});
  EXPECT_NEAR(b.x, 1.0f / 3, 1e-6f);
  EXPECT_NEAR(b.y, 1.0f / 3, 1e-6f);
  EXPECT_NEAR(b.z, 1.0f / 3, 1e-6f);

  // The angle is measured on the inner side as seen along the normal. Going right and then up is a
  // left turn, 90 degrees; reversing the normal turns it into the outer 270.
  EXPECT_FLOAT_EQ(Math3D::InnerAngle({-1, 0, 0}, {0, 0, 0}, {0, 1, 0}, kUp), 90.0f);
  EXPECT_FLOAT_EQ(Math3D::InnerAngle({-1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, -1}), 270.0f);
  EXPECT_FLOAT_EQ(Math3D::InnerAngle({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, kUp), 270.0f);

  std::vector<Vector3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  EXPECT_FLOAT_EQ(Math3D::PlanarPolygonArea(square), 1.0f);
  EXPECT_TRUE(Math3D::PlanarPolygonNormal(square).Equals(kUp));
  std::vector<Vector3> ell = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  EXPECT_TRUE(Math3D::PlanarPolygonNormal(ell) == kUp);
  // Two points span no plane, so the normal is zero and the area 0, whereas an empty list is
  // refused with an exception.
  EXPECT_TRUE(Math3D::PlanarPolygonNormal(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}).Equals(Vector3::zero));
  EXPECT_EQ(Math3D::PlanarPolygonArea(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}), 0.0f);
  EXPECT_THROW(Math3D::PlanarPolygonArea(std::vector<Vector3>{}), sys::ArgumentOutOfRangeException);
  EXPECT_TRUE(Math3D::TriangleNormal({0, 0, 0}, {1, 0, 0}, {2, 0, 0}).Equals(Vector3::zero));
}

TEST_F(PolygonUtilTest, ToMeshGivesEveryCornerItsOwnVertex) {
  std::vector<Polygon> polygons = {Polygon({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), Polygon({5, 0, 0}, {6, 0, 0}, {5, 1, 0})};
  auto mesh = PolygonUtil::ToMesh(polygons);
  EXPECT_EQ(mesh->name, "Generated polygon mesh");
  EXPECT_EQ(mesh->vertices().size(), 6u);
  EXPECT_EQ(mesh->GetTriangles(0), (Triangles{0, 1, 2, 3, 4, 5}));
  // Index 4 is the second corner of the second polygon, after the three vertices of the first.
  EXPECT_TRUE(mesh->vertices()[4].Equals({6, 0, 0}));
  EXPECT_TRUE(mesh->bounds().max() == Vector3(6, 1, 0));

  std::vector<Polygon> none;
  try {
    PolygonUtil::ToMesh(none);
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "polygons");
    EXPECT_EQ(e.BaseMessage(), "At least one polygon is required to build a mesh.");
  }
}

}  // namespace
