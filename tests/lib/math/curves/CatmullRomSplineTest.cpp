/*
 * Compares CatmullRomSpline with values worked out by hand or taken from a second spline built
 * from scratch. Alpha and tension shape the tangents, the tangents define a cubic per segment, and
 * the segment lengths turn a position along the curve into a segment and a parameter within it.
 * The tests follow that chain on small point sets, then change settings and points after a length
 * has been read, and end with empty, single and coinciding points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lib/math/ExpectNear.h"
#include "lib/math/curves/CatmullRomSpline.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using testsupport::ExpectNear;
using Stagio_Tools::Core::CatmullRomSpline;

class CatmullRomSplineTest : public testsupport::WorldTest {};

TEST_F(CatmullRomSplineTest, TwoPointsByTension) {
  std::vector<Vector3> points = {{1, 0, 0}, {4, 4, 0}};
  CatmullRomSpline straight(points, 0.5f, 1.0f);
  EXPECT_NEAR(straight.Length(), 5.0f, 1e-5f);
  ExpectNear(straight.GetPoint(straight.Length() / 2), {2.5f, 2, 0});
  // The tangent is the derivative of the segment, not a unit vector: (4,4,0) - (1,0,0) = (3,4,0),
  // with magnitude 5.
  ExpectNear(straight.GetTangent(1), {3, 4, 0});

  // Tension 0 zeroes the tangents, which leaves the cubic p0 + (p1 - p0) * (3t^2 - 2t^3). The path
  // is still straight but eased at both ends: t = 0.25 gives s = 0.15625, not a quarter of the
  // way.
  CatmullRomSpline eased(points, 0.5f, 0.0f);
  EXPECT_NEAR(eased.Length(), 5.0f, 1e-5f);
  for (float t : {0.25f, 0.5f, 0.8f}) {
    float s = 3 * t * t - 2 * t * t * t;
    ExpectNear(eased.GetPoint(eased.Length() * t), Vector3(1, 0, 0) + Vector3(3, 4, 0) * s);
  }
  ExpectNear(eased.Tangents()[0], {0, 0, 0});
}

TEST_F(CatmullRomSplineTest, UniformCornerExample) {
  std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  CatmullRomSpline spline(points, 0.0f, 1.0f);
  float length = spline.Length();
  ASSERT_EQ(spline.Tangents().size(), 3u);
  ExpectNear(spline.Tangents()[0], {1, 0, 0});
  // An inner tangent at alpha 0 is half the step between its neighbours, ((1,1,0) - (0,0,0)) / 2;
  // an end tangent is the step to its one neighbour.
  ExpectNear(spline.Tangents()[1], {0.5f, 0.5f, 0});
  ExpectNear(spline.Tangents()[2], {0, 1, 0});
  // a = (-0.5, 0.5, 0), b = (0.5, -0.5, 0), c = (1, 0, 0), d = 0: P(0.5) below the chord.
  ExpectNear(spline.GetPoint(spline.SegmentLengths()[0] / 2), {0.5625f, -0.0625f, 0});
  ExpectNear(spline.GetTangent(0), {1, 0, 0});
  EXPECT_NEAR(spline.SegmentLengths()[0] + spline.SegmentLengths()[1], length, 1e-6f);

  // Positions outside 0 to the length are clamped to the ends instead of throwing.
  ExpectNear(spline.GetPoint(-1), {0, 0, 0});
  ExpectNear(spline.GetPoint(length + 1), {1, 1, 0});
  ExpectNear(spline.GetTangent(-1), spline.GetTangent(0));
  ExpectNear(spline.GetTangent(length + 1), spline.GetTangent(length));

  // Nothing has been read from this spline yet, so ClosestPoint has to build the cached segments
  // itself.
  CatmullRomSpline fresh(points, 0.0f, 1.0f);
  ExpectNear(fresh.ClosestPoint({1, 0, 0}), {1, 0, 0});
  EXPECT_NEAR(spline.ClosestPosition({1, 0, 0}), spline.SegmentLengths()[0], 1e-5f);
  EXPECT_NEAR(spline.ClosestPosition({1, 1, 0}), length, 1e-5f);
  EXPECT_NEAR(spline.GetCurvature(0), std::fabs(2 * 0.5f) / 1.0f, 1e-4f);  // |c x 2b| / |c|^3 at t = 0
}

TEST_F(CatmullRomSplineTest, CachesClearOnChange) {
  std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 2, 0}};
  CatmullRomSpline spline(points);
  float length = spline.Length();
  spline.SetAlpha(0.5f);
  // The length was read before the setter, so a stale cache would show below. Here it stays the
  // same, because 0.5 is the alpha the spline already had by default.
  EXPECT_EQ(spline.Length(), length);
  spline.SetAlpha(0.0f);
  CatmullRomSpline uniform(points, 0.0f, 1.0f);
  EXPECT_EQ(spline.Length(), uniform.Length());
  spline.SetTension(0.5f);
  CatmullRomSpline loose(points, 0.0f, 0.5f);
  EXPECT_EQ(spline.Length(), loose.Length());

  // Moving a point rebuilds the segments using it: the same curve as a spline built with it.
  for (int index : {0, 2, 4}) {
    // The moves add up: the spline is not reset between rounds, so the comparison spline takes its
    // points from the spline itself. Indices 0, 2 and 4 cover both ends and the middle.
    spline.Set(index, points[static_cast<size_t>(index)] + Vector3(0, 0.7f, 0.3f));
    std::vector<Vector3> movedPoints;
    for (int i = 0; i < spline.Count(); ++i) movedPoints.push_back(spline[i]);
    CatmullRomSpline moved(movedPoints, 0.0f, 0.5f);
    ASSERT_EQ(spline.Length(), moved.Length()) << index;
    // Zero tolerance: a partial rebuild must give the same floats as a full build.
    for (float p = 0; p < moved.Length(); p += 0.37f) ExpectNear(spline.GetPoint(p), moved.GetPoint(p), 0);
  }
}

TEST_F(CatmullRomSplineTest, FewPointsAndCoincidingPoints) {
  std::vector<Vector3> none;
  CatmullRomSpline empty(none);
  // With no points the spline still answers GetPoint with zero and Length with 0, while a closest
  // point query throws.
  ExpectNear(empty.GetPoint(1), {0, 0, 0});
  EXPECT_EQ(empty.Length(), 0.0f);
  try {
    empty.ClosestPoint({});
    FAIL();
  } catch (const sys::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The catmull rom spline needs at least one point to determine the closest point.");
  }
  std::vector<Vector3> onePoint = {{1, 2, 3}};
  CatmullRomSpline one(onePoint);
  ExpectNear(one.GetPoint(5), {1, 2, 3});
  ExpectNear(one.ClosestPoint({}), {1, 2, 3});
  EXPECT_EQ(one.ClosestPosition({}), 0.0f);
  EXPECT_EQ(one.Length(), 0.0f);
  ExpectNear(one.GetTangent(0), {0, 0, 1});
  EXPECT_TRUE(std::isnan(one.GetCurvature(0)));

  // With alpha above 0 the knot spacing depends on the distance between points, so a repeated
  // point gives a spacing of zero, and an unguarded division would spread NaN into the length,
  // points and tangents.
  std::vector<Vector3> repeated = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}};
  for (float alpha : {0.5f, 1.0f}) {
    CatmullRomSpline spline(repeated, alpha, 1.0f);
    float length = spline.Length();
    ASSERT_FALSE(std::isnan(length));
    EXPECT_EQ(spline.SegmentLengths()[0], 0.0f);
    ExpectNear(spline.GetPoint(0), {0, 0, 0});
    ExpectNear(spline.GetTangent(0), {0, 0, 0});
    for (float p = 0; p <= length; p += 0.05f) {
      Vector3 v = spline.GetPoint(p), t = spline.GetTangent(p);
      // One NaN component makes the whole sum NaN, so a single test covers both vectors.
      ASSERT_FALSE(std::isnan(v.x + v.y + v.z + t.x + t.y + t.z)) << alpha << " " << p;
    }
    Vector3 c = spline.ClosestPoint({0.5f, 0.2f, 0});
    EXPECT_FALSE(std::isnan(c.x + c.y + c.z));
  }
}

}  // namespace
