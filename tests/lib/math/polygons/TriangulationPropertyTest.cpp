// Random simple polygons against Boost.Geometry's area.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "lib/math/Math3D.h"
#include "lib/math/polygons/PolygonUtil.h"
#include "support/WorldTest.h"

namespace {

namespace bg = boost::geometry;
using engine::Vector3;
using Stagio_Tools::Core::Math3D;
using Stagio_Tools::Core::PolygonUtil;
using Point2 = bg::model::d2::point_xy<double>;
using Ring2 = bg::model::ring<Point2, false>;  // counter-clockwise

class TriangulationPropertyTest : public testsupport::WorldTest {
 protected:
  std::mt19937 rng{1234};
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

  // Vertices around the origin at increasing angles.
  std::vector<Vector3> StarShaped(int n) {
    // One angle per sector keeps every gap below a half turn, so the origin sees every edge.
    std::vector<float> angles;
    // Angle i lies within the first 0.9 of sector i, so the angles rise strictly and neighbours
    // are at most 1.9 sectors apart: about 137 degrees for n = 5. With n = 3 the gap could reach
    // 228 degrees, so n must be at least 4.
    for (int i = 0; i < n; ++i) angles.push_back((static_cast<float>(i) + Uniform(0, 0.9f)) * 6.2831853f / static_cast<float>(n));
    std::vector<Vector3> v;
    for (float a : angles) {
      // The lower bound keeps vertices away from the origin, where triangles would become too thin
      // for the tolerances.
      float r = Uniform(0.2f, 1.0f);
      v.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    return v;
  }
  // A skyline of unit columns over a flat base: orthogonal, with collinear vertices wherever two
  // neighbouring columns are equally tall.
  std::vector<Vector3> OrthogonalWalk(int columns) {
    std::vector<Vector3> v = {{0, 0, 0}, {static_cast<float>(columns), 0, 0}};
    // Walks the columns from right to left to stay counter-clockwise after the base edge.
    for (int c = columns; c > 0; --c) {
      float h = static_cast<float>(1 + rng() % 4);
      for (Vector3 p : {Vector3(static_cast<float>(c), h, 0), Vector3(static_cast<float>(c - 1), h, 0)}) {
        // Equal neighbours share a corner that would appear twice. Two columns of height 3 give
        // (2,3), (1,3), (0,3), with (1,3) stored once and collinear; a repeat would form an edge
        // of length 0.
        if (!v.back().Equals(p)) v.push_back(p);
      }
    }
    return v;
  }
  // Extra vertices on the edges.
  std::vector<Vector3> WithCollinear(const std::vector<Vector3>& in) {
    std::vector<Vector3> v;
    for (size_t i = 0; i < in.size(); ++i) {
      v.push_back(in[i]);
      // Adds the midpoint of about half the edges; the modulo includes the closing edge from last
      // to first.
      if (rng() % 2) v.push_back(Vector3::LerpUnclamped(in[i], in[(i + 1) % in.size()], 0.5f));
    }
    return v;
  }

  static std::string Dump(const std::vector<Vector3>& v, const std::vector<int32_t>& t) {
    std::string s = "\n";
    for (Vector3 p : v) s += p.ToString() + " ";
    s += "\n";
    for (int32_t i : t) s += std::to_string(i) + " ";
    return s;
  }
  static double BoostArea(const std::vector<Vector3>& v) {
    Ring2 ring;
    for (Vector3 p : v) ring.push_back(Point2(p.x, p.y));
    // Closes the ring, whose first point was not repeated, and turns clockwise input round, so
    // both windings give the same area.
    bg::correct(ring);
    return std::fabs(bg::area(ring));
  }

  // Triangulates v and tests the result: triangle count, winding, no vertex inside a triangle, and
  // total area. The flag chooses between the overload that derives the normal and the one that
  // receives it.
  void Check(const std::vector<Vector3>& v, bool computedNormal, const char* kind) {
    SCOPED_TRACE(kind);
    // The normal follows v's own winding, so the same check serves the reversed lists.
    Vector3 normal = Math3D::PlanarPolygonNormal(v);
    std::vector<int32_t> t =
        computedNormal ? PolygonUtil::TriangulateWithCuttingEars(v) : PolygonUtil::TriangulateWithCuttingEars(v, normal);
    // A simple polygon with n vertices splits into n - 2 triangles.
    ASSERT_EQ(t.size(), 3 * (v.size() - 2));
    double area = 0;
    for (size_t k = 0; k < t.size(); k += 3) {
      Vector3 a = v[static_cast<size_t>(t[k])], b = v[static_cast<size_t>(t[k + 1])], c = v[static_cast<size_t>(t[k + 2])];
      Vector3 cross = Vector3::Cross(b - a, c - a);
      // Straight corners are never cut, so three collinear vertices can remain as a flat last
      // triangle: no area, no winding.
      bool flat = cross.magnitude() <= 1e-6f;
      if (!flat) {
        ASSERT_GT(Vector3::Dot(cross, normal), 0.0f) << "triangle " << k / 3 << " turns against the polygon" << Dump(v, t);
      }
      area += cross.magnitude() / 2.0;
      // Flat triangles are skipped because barycentric weights divide by the triangle's area.
      for (size_t q = 0; q < v.size() && !flat; ++q) {
        if (static_cast<int32_t>(q) == t[k] || static_cast<int32_t>(q) == t[k + 1] || static_cast<int32_t>(q) == t[k + 2])
          continue;
        Vector3 bc = Math3D::PointToBarycentric(a, b, c, v[q]);
        // The margin accepts vertices on an edge, which collinear input produces; a real intruder
        // has three clearly positive weights.
        ASSERT_FALSE(bc.x > 1e-4f && bc.y > 1e-4f && bc.z > 1e-4f) << "vertex " << q << " inside triangle " << k / 3;
      }
    }
    double expected = BoostArea(v);
    // Together with the winding test, a matching sum shows that the triangles cover the polygon
    // without overlap. The tolerance is relative for areas above 1 and absolute below.
    ASSERT_NEAR(area, expected, 1e-4 * std::max(1.0, expected));
  }
};

TEST_F(TriangulationPropertyTest, RandomSimplePolygonsInBothWindings) {
  for (int run = 0; run < 3000; ++run) {
    SCOPED_TRACE(run);
    std::vector<Vector3> star = StarShaped(5 + static_cast<int>(rng() % 20));
    Check(star, false, "star");
    std::vector<Vector3> reversed(star.rbegin(), star.rend());
    Check(reversed, true, "star reversed");
    // A fatal assertion in Check returns from Check alone, so the loop has to stop itself to avoid
    // thousands of follow-up failures.
    if (HasFatalFailure()) return;
  }
  for (int run = 0; run < 300; ++run) {
    SCOPED_TRACE(run);
    std::vector<Vector3> walk = OrthogonalWalk(2 + static_cast<int>(rng() % 10));
    Check(walk, false, "walk");
    std::vector<Vector3> reversed(walk.rbegin(), walk.rend());
    Check(reversed, true, "walk reversed");
    // This shape gets just the derived-normal overload; its vertices have 0 to 8 midpoints added.
    Check(WithCollinear(StarShaped(8)), true, "star with collinear vertices");
    if (HasFatalFailure()) return;
  }
}

}  // namespace
