/*
 * Exercises the piecewise linear curves and the segment helpers they share ground with. A
 * LinearPolyline keeps its vertices together with their running distances from the start; sampling
 * turns a position into a span through those distances, and the closest queries project a point
 * onto the spans. Edits must therefore leave vertices and distances in step, which is tested on
 * small shapes with known answers and then with random edits against a rebuilt polyline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "lib/math/ExpectNear.h"
#include "lib/math/Math3D.h"
#include "lib/math/curves/Line.h"
#include "lib/math/curves/LineSegment.h"
#include "lib/math/curves/LinearPolyline.h"
#include "lib/math/curves/PolylineUtil.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using testsupport::ExpectNear;
using Stagio_Tools::Core::Line;
using Stagio_Tools::Core::LinearPolyline;
using Stagio_Tools::Core::LineSegment;
using Stagio_Tools::Core::Math3D;
using Stagio_Tools::Core::PolylineUtil;

class PolylineTest : public testsupport::WorldTest {
 protected:
  // (0,0,0), (1,0,0), (1,1,0)
  LinearPolyline Corner() {
    // Both spans have length 1, so positions 0 to 1 lie on the x-axis span, 1 to 2 on the vertical
    // one, and the total is 2.
    std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    return LinearPolyline(points);
  }
};

TEST_F(PolylineTest, ThreeVerticesSampleByArcLength) {
  LinearPolyline line = Corner();
  EXPECT_FLOAT_EQ(line.Length(), 2.0f);
  ExpectNear(line.GetPoint(1), {1, 0, 0});
  ExpectNear(line.GetPoint(2), {1, 1, 0});
  ExpectNear(line.GetPoint(0.5f), {0.5f, 0, 0});
  ExpectNear(line.GetTangent(1.5f), {0, 1, 0});
  // Positions beyond either end are refused, not clamped, so callers must keep rounding from
  // carrying them past the length.
  EXPECT_THROW(line.GetPoint(2.0001f), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(line.GetTangent(-0.1f), sys::ArgumentOutOfRangeException);
  // The point projects onto the second span at (1, 0.5, 0): 1 for the first span plus 0.5 along
  // the second.
  EXPECT_FLOAT_EQ(line.ClosestPosition({1.2f, 0.5f, 0}), 1.5f);
  // (0.5, 0.5) lies 0.5 from both segments: the earlier one answers.
  EXPECT_FLOAT_EQ(line.ClosestPosition({0.5f, 0.5f, 0}), 0.5f);
  ExpectNear(line.ClosestPoint({0.5f, 0.5f, 0}), {0.5f, 0, 0});
  EXPECT_FLOAT_EQ(PolylineUtil::Distance(line, {1, 0.3f, 0}), 0.0f);
  // The nearest point is the end vertex (1,1,0), 2 away, so the square is 4.
  EXPECT_FLOAT_EQ(PolylineUtil::SqrDistance(line, {3, 1, 0}), 4.0f);
}

TEST_F(PolylineTest, EditsKeepTheDistances) {
  LinearPolyline line = Corner();
  // The new vertex lies on the first span, so it splits 1 into 0.5 + 0.5 and the total stays 2.
  line.Insert(1, {0.5f, 0, 0});
  EXPECT_FLOAT_EQ(line.Length(), 2.0f);
  line.RemoveAt(0);
  // Removing the first vertex shifts the remaining distances so that they start at 0 again: 0.5,
  // 1, 2 become 0, 0.5, 1.5.
  EXPECT_EQ(line.Distances(), (std::vector<double>{0, 0.5, 1.5}));

  LinearPolyline moved = Corner();
  // A move of 0.0009 is too small to be taken over: the stored vertex and the length both stay as
  // they were.
  moved.Set(2, {1, 1.0009f, 0});
  EXPECT_TRUE(moved[2].Equals({1, 1, 0}));
  EXPECT_FLOAT_EQ(moved.Length(), 2.0f);
  moved.Set(2, {1, 2, 0});
  EXPECT_FLOAT_EQ(moved.Length(), 3.0f);

  LinearPolyline grown;
  EXPECT_EQ(grown.Count(), 0);
  EXPECT_FLOAT_EQ(grown.Length(), 0.0f);
  grown.Add({0, 0, 0});
  grown.Add({3, 4, 0});
  EXPECT_FLOAT_EQ(grown.Length(), 5.0f);
  ExpectNear(grown.GetPoint(2.5f), {1.5f, 2, 0});
  grown.Clear();
  // The distances hold a single 0 even without vertices, so their size equals the vertex count
  // only from one vertex on.
  EXPECT_EQ(grown.Distances(), std::vector<double>{0});
  grown.Add({1, 1, 1});
  grown.Add({1, 1, 3});
  EXPECT_FLOAT_EQ(grown.Length(), 2.0f);
  EXPECT_TRUE(grown.Remove({1, 1, 3}));
  EXPECT_FALSE(grown.Remove({1, 1, 3}));
  EXPECT_EQ(grown.Distances(), std::vector<double>{0});
  EXPECT_EQ(grown.IndexOf({1, 1, 1}), 0);
  // One vertex is left, so 3 is past the append position and 1 is past the last removable index.
  EXPECT_THROW(grown.Insert(3, {0, 0, 0}), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(grown.RemoveAt(1), sys::ArgumentOutOfRangeException);
}

TEST_F(PolylineTest, OneVertexAndNone) {
  LinearPolyline empty;
  // The plus sign turns the lambdas into plain function pointers of one type, which the braced
  // list needs to deduce its element type.
  for (auto call : {+[](LinearPolyline& l) { l.GetPoint(0); }, +[](LinearPolyline& l) { l.GetTangent(0); },
                    +[](LinearPolyline& l) { l.ClosestPoint({}); }, +[](LinearPolyline& l) { l.ClosestPosition({}); }}) {
    try {
      call(empty);
      FAIL();
    } catch (const sys::InvalidOperationException& e) {
      // The closest queries share the message written for GetPoint, so changing the text affects
      // all four calls.
      EXPECT_STREQ(e.what(), "The polyline has no points, thus cannot get a point at a position.");
    }
  }
  LinearPolyline one;
  one.Add({2, 3, 4});
  ExpectNear(one.GetPoint(0), {2, 3, 4});
  ExpectNear(one.ClosestPoint({9, 9, 9}), {2, 3, 4});
  EXPECT_EQ(one.ClosestPosition({9, 9, 9}), 0.0f);
  // A lone vertex has no direction of its own, and the forward axis stands in for it.
  ExpectNear(one.GetTangent(0), {0, 0, 1});
}

TEST_F(PolylineTest, ZeroLengthSpansGiveNoNaN) {
  // Spans of length 0, 1 and 0: dividing by the length of the first or last would give NaN.
  std::vector<Vector3> points = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}};
  LinearPolyline line(points);
  ExpectNear(line.GetPoint(0), {0, 0, 0});
  ExpectNear(line.GetPoint(1), {1, 0, 0});
  // Position 1 ends the middle span and is also the whole of the last one. The zero tangent shows
  // that the last span answers.
  ExpectNear(line.GetTangent(1), {0, 0, 0});
  ExpectNear(line.ClosestPoint({0.5f, 1, 0}), {0.5f, 0, 0});
  EXPECT_FLOAT_EQ(line.ClosestPosition({-1, 0, 0}), 0.0f);

  LineSegment point({1, 1, 1}, {1, 1, 1});
  ExpectNear(point.GetPoint(0), {1, 1, 1});
  ExpectNear(point.GetTangent(0), {0, 0, 0});
  EXPECT_EQ(point.ClosestPosition({5, 5, 5}), 0.0f);
  ExpectNear(point.ClosestPoint({5, 5, 5}), {1, 1, 1});
}

TEST_F(PolylineTest, SegmentAndLine) {
  LineSegment segment({1, 1, 1}, {1, 1, 3});
  // The argument is a distance, not a fraction: 0.5 along z from 1 gives 1.5, although the segment
  // is 2 long.
  ExpectNear(segment.GetPoint(0.5f), {1, 1, 1.5f});
  EXPECT_FLOAT_EQ(segment.ClosestPosition({5, 5, 2.5f}), 1.5f);
  // The projection falls 9 along a segment of length 2 and is clamped to its end.
  EXPECT_FLOAT_EQ(segment.ClosestPosition({1, 1, 10}), 2.0f);
  try {
    segment.GetTangent(3);
    FAIL();
  } catch (const sys::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "position");
    EXPECT_EQ(e.BaseMessage(), "The position must be non-negative and less than or equal to the length.");
  }
  segment.SetEnd({1, 1, 5});
  EXPECT_FLOAT_EQ(segment.Length(), 4.0f);
  EXPECT_EQ(LineSegment().Length(), 0.0f);

  ExpectNear(Math3D::ClosestPointOnLineSegment({0, 0, 9}, {1, 1, 1}, {1, 1, 3}), {1, 1, 3});
  // The relative position is not clamped, unlike the closest point above: the projection lies 8
  // along a segment of length 2, well beyond 1.
  EXPECT_GT(Math3D::RelativeClosestPositionToLine({0, 0, 9}, {1, 1, 1}, {1, 1, 3}), 1.0f);

  Line line({1, 2, 3}, {0, 0, 5});
  ExpectNear(line.direction, {0, 0, 1});
  // A direction this short is turned into zero instead of being scaled up to unit length.
  ExpectNear(Line({}, {0, 0, 1e-6f}).direction, {0, 0, 0});
  EXPECT_THROW(line.ClosestPoint({}), sys::NotImplementedException);
}

// Random inserts, removals and moves keep the distances those of a fresh recalculation, and the
// nearest point matches dense sampling.
TEST_F(PolylineTest, RandomEditsMatchRecalculationAndSampling) {
  // A fixed seed repeats the same edits, so the run, step and index printed on failure can be
  // reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-5, 5);
  auto randomPoint = [&] { return Vector3(coord(rng), coord(rng), coord(rng)); };
  for (int run = 0; run < 20; ++run) {
    LinearPolyline line;
    for (int step = 0; step < 60; ++step) {
      int count = line.Count();
      int op = static_cast<int>(rng() % 4);
      // Below two vertices the step adds one, so RemoveAt and Set get a valid index, and at least
      // one vertex remains for the closest queries after the loop.
      if (op == 0 || count < 2) {
        line.Add(randomPoint());
      } else if (op == 1) {
        // The index may equal the count, which appends.
        line.Insert(static_cast<int>(rng() % static_cast<unsigned>(count + 1)), randomPoint());
      } else if (op == 2) {
        line.RemoveAt(static_cast<int>(rng() % static_cast<unsigned>(count)));
      } else {
        line.Set(static_cast<int>(rng() % static_cast<unsigned>(count)), randomPoint());
      }
      std::vector<Vector3> copy(line.begin(), line.end());
      LinearPolyline fresh(copy);
      ASSERT_EQ(line.Distances().size(), fresh.Distances().size());
      for (size_t i = 0; i < fresh.Distances().size(); ++i)
        ASSERT_NEAR(line.Distances()[i], fresh.Distances()[i], 1e-3) << run << " " << step << " " << i;
    }
    Vector3 q = randomPoint();
    float best = std::numeric_limits<float>::infinity();
    float length = line.Length();
    for (int k = 0; k <= 20000; ++k) {
      // Rounding in the product could pass the length, where GetPoint throws, so min holds it at
      // the end.
      float position = std::min(length, length * static_cast<float>(k) / 20000.0f);
      best = std::min(best, (line.GetPoint(position) - q).magnitude());
    }
    float found = (line.ClosestPoint(q) - q).magnitude();
    // The true nearest point cannot be farther away than a sample. It also cannot be nearer by
    // more than the sample spacing, length / 20000, since moving along the line by some amount
    // changes the distance to q by no more than that amount.
    EXPECT_LE(found, best + 1e-4f);
    EXPECT_GE(found, best - length / 20000.0f - 1e-4f);
    EXPECT_NEAR((line.GetPoint(line.ClosestPosition(q)) - q).magnitude(), found, 1e-3f);
  }
}

}  // namespace
