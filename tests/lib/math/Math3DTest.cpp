/*
 * Pins down Math3D's geometry queries and polynomial solvers with small cases that can be worked
 * out by hand, boundary and degenerate input included. Points are compared through ExpectNear, and
 * CubeMesh supplies a closed mesh of known volume. Several functions fill reference arguments and
 * also return a flag or root count, so the tests check both. The last test builds polynomials from
 * random roots and solves them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/mesh/Mesh.h"
#include "lib/math/ExpectNear.h"
#include "lib/math/Math3D.h"
#include "runtime/core/Exceptions.h"
#include "lib/math/CubeMesh.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using testsupport::ExpectNear;
using Stagio_Tools::Core::Math3D;
using Pair = Math3D::PolylinePoint;

class Math3DTest : public testsupport::WorldTest {};

TEST_F(Math3DTest, ClosestAndFurthestPoints) {
  ExpectNear(Math3D::ClosestPointInSphere({5, 0, 0}, {1, 0, 0}, 2), {3, 0, 0});
  ExpectNear(Math3D::ClosestPointInSphere({2, 0, 0}, {1, 0, 0}, 2), {2, 0, 0});
  ExpectNear(Math3D::ClosestPointOnRay({-1, 1, 0}, {0, 0, 0}, {1, 0, 0}), {0, 0, 0});
  ExpectNear(Math3D::ClosestPointOnLine({-1, 1, 0}, {0, 0, 0}, {1, 0, 0}), {-1, 0, 0});
  ExpectNear(Math3D::FurthestPositionInAabb({0.5f, 0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}), {1, 1, 1});
  // Each axis takes the end farther from the point: 0.9 gives 0, 0.1 gives 1 and 2 gives 0. The
  // tie at 0.5 in the case above goes to the upper end.
  ExpectNear(Math3D::FurthestPositionInAabb({0.9f, 0.1f, 2}, {0, 0, 0}, {1, 1, 1}), {0, 1, 0});
  ExpectNear(Math3D::ClosestPointInAabb({-1, 0.5f, 3}, {0, 0, 0}, {1, 1, 1}), {0, 0.5f, 1});
  // Two identical points give the line no direction. The result is NaN rather than an exception,
  // so callers must rule this out beforehand.
  EXPECT_TRUE(std::isnan(Math3D::ClosestPointOnLine({1, 1, 1}, {2, 2, 2}, {2, 2, 2}).x));
}

TEST_F(Math3DTest, SpheresAndCoordinates) {
  EXPECT_FALSE(Math3D::IsIntersectingSphereSphere({0, 0, 0}, 1, {2, 0, 0}, 1));
  EXPECT_TRUE(Math3D::IsIntersectingSphereSphere({0, 0, 0}, 1, {1.9f, 0, 0}, 1));
  EXPECT_TRUE(Math3D::IsPointInSphere({0, 2, 0}, {0, 0, 0}, 2));
  // A cap of height h on radius r has volume pi h^2 (3r - h) / 3, so radius 1 and height 2 give
  // the whole sphere, 4 pi / 3. The clamped form yields the same for -1 and 5, and 0 for a
  // negative height.
  EXPECT_NEAR(Math3D::SphereSegmentVolume(1, 2), 4.18879f, 1e-5f);
  EXPECT_NEAR(Math3D::SphereSegmentVolumeClamped(-1, 5), 4.18879f, 1e-5f);
  EXPECT_EQ(Math3D::SphereSegmentVolumeClamped(1, -1), 0.0f);

  struct Case {
    Vector3 v;
    float azimuth, elevation, radius;
  };
  for (const Case& c : {Case{{0, 0, 1}, 90, 0, 1}, Case{{-1, 0, 0}, 180, 0, 1}, Case{{0, 2, 0}, 0, 90, 2},
                        Case{{1, 0, 1}, 45, 0, std::sqrt(2.0f)}}) {
    float az, el, r;
    Math3D::CartesianToSpherical(c.v, az, el, r);
    EXPECT_NEAR(az, c.azimuth, 1e-4f) << c.v.ToString();
    EXPECT_NEAR(el, c.elevation, 1e-4f) << c.v.ToString();
    EXPECT_NEAR(r, c.radius, 1e-6f) << c.v.ToString();
    if (c.elevation == 0) ExpectNear(Math3D::SphericalToCartesian(az, el) * r, c.v, 1e-5f);
  }
  ExpectNear(Math3D::SphericalToCartesian(90, 0), {0, 0, 1});
}

TEST_F(Math3DTest, TrianglesAndMeshVolume) {
  Vector3 p0{0, 0, 0}, p1{2, 0, 0}, p2{0, 2, 0};
  // These three points lie on edges: the one on p0-p1 is rejected, those on p1-p2 and p0-p2 are
  // accepted. The answer on the boundary therefore depends on vertex order.
  EXPECT_FALSE(Math3D::IsPointInTriangle(p0, p1, p2, {1, 0, 0}));
  EXPECT_TRUE(Math3D::IsPointInTriangle(p0, p1, p2, {1, 1, 0}));
  EXPECT_TRUE(Math3D::IsPointInTriangle(p0, p1, p2, {0, 1, 0}));
  EXPECT_FLOAT_EQ(Math3D::TriangleArea(p0, p1, p2), 2.0f);
  ExpectNear(Math3D::TriangleCenter(p0, p1, p2), {2.0f / 3, 2.0f / 3, 0});
  EXPECT_FLOAT_EQ(Math3D::QuadrilateralArea({0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}), 2.0f);
  EXPECT_NEAR(Math3D::SignedVolumeOfTetrahedron({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0f / 6, 1e-7f);

  std::vector<Vector3> v;
  std::vector<int32_t> t;
  for (Vector3 offset : {Vector3(0, 0, 0), Vector3(-7, 3, 100), Vector3(-0.5f, -0.5f, -0.5f)}) {
    testsupport::CubeMesh(offset, v, t);
    EXPECT_NEAR(Math3D::VolumeOfMesh(v, t), 1.0f, 1e-4f) << offset.ToString();
    // Reversing the 36 indices flips each triangle's winding without mixing triangles. A sum of
    // signed volumes would now be -1, so the expected 1 requires the magnitude. CubeMesh refills t
    // on the next pass, which undoes the reversal.
    std::reverse(t.begin(), t.end());
    EXPECT_NEAR(Math3D::VolumeOfMesh(v, t), 1.0f, 1e-4f) << offset.ToString();
    engine::Mesh mesh;
    mesh.SetVertices(v);
    mesh.SetTriangles(t, 0);
    EXPECT_NEAR(Math3D::VolumeOfMesh(mesh), 1.0f, 1e-4f);
  }
  std::vector<Vector3> points = {{0, 0, 0}, {1, 1, 1}};
  Math3D::TranslatePoints(points, {1, 0, -1});
  ExpectNear(points[1], {2, 1, 0});
}

TEST_F(Math3DTest, PolygonConvexityAndNormals) {
  struct Case {
    const char* name;
    std::vector<Vector3> v;
    bool convex;
  };
  const std::vector<Case> cases = {
      {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true},
      {"concave quad", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 1, 0}}, false},
      {"clockwise square", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, true},
      {"collinear vertex", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, true},
      {"tilted hexagon", {{1, 0, 0}, {0.5f, 0.8f, 0.2f}, {-0.5f, 0.8f, 0.4f}, {-1, 0, 0.4f}, {-0.5f, -0.8f, 0.2f}, {0.5f, -0.8f, 0}}, true},
      {"L", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, false},
  };
  // Both windings pass, and a straight corner, which turns neither way, is tolerated. The hexagon
  // lies in the sloping plane z = 0.2 - 0.2x + 0.125y, so the polygon need not be parallel to an
  // axis plane.
  for (const auto& c : cases) EXPECT_EQ(Math3D::IsPolygonConvex(c.v), c.convex) << c.name;
  std::vector<Vector3> pool = {{9, 9, 9}, {0, 0, 0}, {4, 4, 0}, {4, 0, 0}, {3, 1, 0}};
  // Indices 1, 3, 2, 4 pick the concave quad out of the pool, and leaving out 4 removes the dent
  // at (3, 1, 0). The minimum of three applies to the indices: two of them throw although the pool
  // holds five points.
  EXPECT_FALSE(Math3D::IsPolygonConvex(pool, std::vector<int32_t>{1, 3, 2, 4}));
  EXPECT_TRUE(Math3D::IsPolygonConvex(pool, std::vector<int32_t>{1, 3, 2}));
  try {
    Math3D::IsPolygonConvex(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "A polygon cannot have less than 3 vertices.");
  }
  EXPECT_THROW(Math3D::IsPolygonConvex(pool, std::vector<int32_t>{1, 2}), sys::ArgumentException);

  // The square runs counter-clockwise seen from +z, yet the expected normal is -z, opposite to the
  // right-hand rule. Two points give a zero vector here, where the convexity check throws.
  ExpectNear(Math3D::ExactAveragedPolygonNormal(cases[0].v), {0, 0, -1});
  ExpectNear(Math3D::ExactAveragedPolygonNormal(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {0, 0, -1});
  ExpectNear(Math3D::ExactAveragedPolygonNormal(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}), {0, 0, 0});
}

TEST_F(Math3DTest, PolylineSegmentTable) {
  std::vector<Pair> line = {{{0, 0, 0}, {0, 0, 0}}, {{1, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {2, 0, 0}}};
  EXPECT_FLOAT_EQ(Math3D::PolylineLength(line), 2.0f);
  struct Case {
    float start, size;
    std::vector<float> xs;
  };
  // Start and size are lengths along the line: 0.5 and 1 give the two cut ends plus the vertex
  // between them. The end is capped at the line's length, and a start on a vertex yields that
  // vertex once. A start past the end or a negative size gives an empty piece, while a negative
  // start throws.
  for (const Case& c : {Case{0.5f, 1, {0.5f, 1, 1.5f}}, Case{3, 1, {}}, Case{0.5f, 5, {0.5f, 1, 2}}, Case{0, 2, {0, 1, 2}},
                        Case{1.5f, 0.25f, {1.5f, 1.75f}}, Case{0.5f, -1, {}}}) {
    auto piece = Math3D::PolylineSegment(line, c.start, c.size);
    std::vector<float> xs;
    for (const Pair& p : piece) xs.push_back(p.first.x);
    EXPECT_EQ(xs, c.xs) << c.start << " " << c.size;
  }
  // The companion is interpolated alongside, clamped to its two ends.
  auto piece = Math3D::PolylineSegment(line, 0.25f, 0.5f);
  ExpectNear(piece[0].second, {0.25f, 0, 0});
  try {
    Math3D::PolylineSegment(line, -0.1f, 1);
    FAIL();
  } catch (const sys::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "start");
    EXPECT_EQ(e.BaseMessage(), "Start cannot be negative.");
  }
}

TEST_F(Math3DTest, Intersections) {
  // The result counts multiples of the direction vector, not distance: z = 3 is reached after 3 /
  // 2 = 1.5 times (0, 0, 2). The normal's length of 5 has no effect. A plane behind the start
  // gives a negative value, and a parallel line gives none.
  EXPECT_FLOAT_EQ(*Math3D::LinePlaneIntersection({0, 0, 0}, {0, 0, 2}, {0, 0, 5}, 3), 1.5f);
  EXPECT_FALSE(Math3D::LinePlaneIntersection({0, 0, 0}, {1, 0, 0}, {0, 0, 5}, 3).has_value());
  EXPECT_FLOAT_EQ(*Math3D::LinePlaneIntersection({0, 0, 5}, {0, 0, 1}, {0, 0, 1}, 3), -2.0f);

  Vector3 hit;
  // After these misses hit is (0, 0, 0), itself a point on this plane, so the return value has to
  // be read before hit is used.
  EXPECT_FALSE(Math3D::RayPlaneIntersection({0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, hit));
  ExpectNear(hit, {0, 0, 0});
  EXPECT_FALSE(Math3D::RayPlaneIntersection({0, 0, 2}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, hit));
  ExpectNear(hit, {0, 0, 0});
  EXPECT_FALSE(Math3D::RayPlaneIntersection({0, 0, 2}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}, hit));
  ExpectNear(hit, {0, 0, 0});
  EXPECT_TRUE(Math3D::RayPlaneIntersection({0, 0, -2}, {0, 0, 1}, {0, 0, 1}, {1, 1, 1}, hit));
  ExpectNear(hit, {0, 0, 1});

  Vector3 v0{0, 0, 0}, v1{2, 0, 0}, v2{0, 2, 0};
  EXPECT_TRUE(Math3D::RayTriangleIntersect({0.5f, 0.5f, 3}, {0, 0, -1}, v0, v1, v2, hit));
  ExpectNear(hit, {0.5f, 0.5f, 0});
  EXPECT_FALSE(Math3D::RayTriangleIntersect({3, 3, 3}, {0, 0, -1}, v0, v1, v2, hit));
  EXPECT_FALSE(Math3D::RayTriangleIntersect({0.5f, 0.5f, 3}, {0, 0, 1}, v0, v1, v2, hit));
}

// The return value counts distinct real roots, with -1 when any x is a solution. A zero leading
// coefficient drops the problem one degree. Repeated roots fill the spare outputs, and missing
// quadratic or cubic roots are NaN, but an unsolvable linear equation leaves an infinity in x.
TEST_F(Math3DTest, SolverTables) {
  float x = 0, x1 = 0, x2 = 0, x3 = 0;
  EXPECT_EQ(Math3D::SolveLinear(3, x), 1);
  EXPECT_EQ(x, -3);
  EXPECT_EQ(Math3D::SolveLinear(0, 0, x), -1);
  EXPECT_EQ(Math3D::SolveLinear(0, 1, x), 0);
  EXPECT_TRUE(std::isinf(x));
  EXPECT_EQ(Math3D::SolveLinear(2, -4, x), 1);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(Math3D::SolveQuadratic(1, -2, 1, x1, x2), 1);
  EXPECT_EQ(x1, 1);
  EXPECT_EQ(x2, 1);
  EXPECT_EQ(Math3D::SolveQuadratic(0, 2, -4, x1, x2), 1);
  EXPECT_EQ(x1, 2);
  EXPECT_EQ(x2, 2);
  EXPECT_EQ(Math3D::SolveQuadratic(1, 0, 1, x1, x2), 0);
  EXPECT_TRUE(std::isnan(x1) && std::isnan(x2));

  // The roots arrive as 3, 1, 2, so callers cannot count on ascending order. For (x - 4)(x - 1)^2
  // below, the simple root comes first and the double one fills x2 and x3.
  EXPECT_EQ(Math3D::SolveCubic(1, -6, 11, -6, x1, x2, x3), 3);
  EXPECT_NEAR(x1, 3, 1e-4f);
  EXPECT_NEAR(x2, 1, 1e-4f);
  EXPECT_NEAR(x3, 2, 1e-4f);
  EXPECT_EQ(Math3D::SolveCubic(1, -6, 9, -4, x1, x2, x3), 2);
  EXPECT_NEAR(x1, 4, 1e-4f);
  EXPECT_NEAR(x2, 1, 1e-4f);
  EXPECT_EQ(x2, x3);
  EXPECT_EQ(Math3D::SolveCubic(0, 1, -3, 2, x1, x2, x3), 2);
  EXPECT_NEAR(x1, 1, 1e-5f);
  EXPECT_NEAR(x2, 2, 1e-5f);
  EXPECT_EQ(x3, x2);
  EXPECT_EQ(Math3D::SolveCubic(1, 0, 0, -8, x1, x2, x3), 1);
  EXPECT_NEAR(x1, 2, 1e-5f);
  EXPECT_TRUE(std::isnan(x2) && std::isnan(x3));
  EXPECT_EQ(Math3D::SolveCubic(1, -3, 2, 0, x1, x2, x3), 3);  // x (x - 1)(x - 2)
  EXPECT_EQ(x1, 0);
}

// Random roots, expanded into coefficients, solve back to the same roots.
TEST_F(Math3DTest, SolversRecoverRandomRoots) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> root(-4, 4);
  auto near = [](float a, float b) { return std::fabs(a - b) <= 2e-2f * std::max(1.0f, std::fabs(b)); };
  for (int run = 0; run < 2000; ++run) {
    float r1 = root(rng), r2 = root(rng), r3 = root(rng);
    // Nearly equal roots are ill-conditioned: float rounding could merge them or turn them
    // complex, and the expected counts would no longer hold. A skipped run also skips its
    // complex-pair check.
    if (std::fabs(r1 - r2) < 0.3f || std::fabs(r2 - r3) < 0.3f || std::fabs(r1 - r3) < 0.3f) continue;
    float x1, x2, x3;
    ASSERT_EQ(Math3D::SolveQuadratic(-(r1 + r2), r1 * r2, x1, x2), 2) << r1 << " " << r2;
    EXPECT_TRUE(near(x1, std::min(r1, r2)) && near(x2, std::max(r1, r2))) << r1 << " " << r2 << ": " << x1 << " " << x2;

    // Yields 0.5, 1.5, 2.5 or 3.5. A non-zero factor leaves the roots alone, so the leading
    // coefficient has to be divided out.
    float scale = 0.5f + static_cast<float>(rng() % 4);
    float u = -(r1 + r2 + r3), v = r1 * r2 + r1 * r3 + r2 * r3, w = -r1 * r2 * r3;
    int n = Math3D::SolveCubic(scale, scale * u, scale * v, scale * w, x1, x2, x3);
    ASSERT_EQ(n, 3) << r1 << " " << r2 << " " << r3;
    std::vector<float> got = {x1, x2, x3}, want = {r1, r2, r3};
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(near(got[k], want[k])) << r1 << " " << r2 << " " << r3 << ": " << got[k];

    // One real root and a complex pair.
    float re = root(rng), im = 0.5f + std::fabs(root(rng));
    // Expands (x - r1)(x^2 - 2 re x + re^2 + im^2). Since im is at least 0.5, the pair stays clear
    // of the real axis and one real root remains.
    float c2 = -(r1 + 2 * re), c1 = 2 * re * r1 + re * re + im * im, c0 = -r1 * (re * re + im * im);
    ASSERT_EQ(Math3D::SolveCubic(c2, c1, c0, x1, x2, x3), 1) << r1 << " " << re << " " << im;
    EXPECT_TRUE(near(x1, r1)) << r1 << ": " << x1;
  }
}

}  // namespace
