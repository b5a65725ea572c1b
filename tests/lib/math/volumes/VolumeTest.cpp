/*
 * Checks the volume shapes and the templates that combine them, asking each whether it contains a
 * point, contains a box or intersects a box. Primitive shapes answer from their own geometry,
 * while combinators build their answer from the shapes they hold, so the box tests also pin where
 * such an answer is only approximate. Boundaries count as inside throughout, and a counting double
 * shows that the second shape is asked only when the first has not settled the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Plane.h"
#include "lib/math/volumes/Aabb.h"
#include "lib/math/volumes/Sphere.h"
#include "lib/math/volumes/VolumeAll.h"
#include "lib/math/volumes/VolumeDifference.h"
#include "lib/math/volumes/VolumeEmpty.h"
#include "lib/math/volumes/VolumeIntersection.h"
#include "lib/math/volumes/VolumeInverse.h"
#include "lib/math/volumes/VolumePlane.h"
#include "lib/math/volumes/VolumeUnion.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using namespace Stagio_Tools::Core;

class VolumeTest : public testsupport::WorldTest {};

// Answers a fixed value and counts how often it was asked.
struct Counting final : IVolume {
  bool answer;
  // Mutable because the queries are const. The comma expressions below raise the count first and
  // then return the fixed answer.
  mutable int calls = 0;
  explicit Counting(bool a) : answer(a) {}
  bool ContainsAabb(Vector3, Vector3) const override { return ++calls, answer; }
  bool ContainsPoint(Vector3) const override { return ++calls, answer; }
  bool IntersectsAabb(Vector3, Vector3) const override { return ++calls, answer; }
};

TEST_F(VolumeTest, Primitives) {
  // The arguments are centre and full size. A negative extent counts by its absolute value, so
  // (-2, 4, 2) reaches 1, 2 and 1 from the centre.
  Aabb box({0, 0, 0}, {-2, 4, 2});
  EXPECT_TRUE(box.min.Equals({-1, -2, -1}));
  EXPECT_TRUE(box.max.Equals({1, 2, 1}));
  EXPECT_TRUE(box.ContainsPoint({1, 2, 1}));
  EXPECT_FALSE(box.ContainsPoint({1, 2, 1.01f}));
  // The boxes share only the face at x = 1, which is enough to intersect.
  EXPECT_TRUE(box.IntersectsAabb({1, 0, 0}, {3, 1, 1}));
  EXPECT_FALSE(box.ContainsAabb({1, 0, 0}, {3, 1, 1}));
  EXPECT_TRUE(box.ContainsAabb({-1, -2, -1}, {1, 2, 1}));
  EXPECT_FALSE(box.IntersectsAabb({1.01f, 0, 0}, {3, 1, 1}));

  // A radius of zero leaves a sphere holding just its centre.
  Sphere point({1, 1, 1}, 0);
  EXPECT_TRUE(point.ContainsPoint({1, 1, 1}));
  EXPECT_FALSE(point.ContainsPoint({1, 1, 1.0001f}));
  // A negative radius behaves like its absolute value, here 1.
  Sphere unit({0, 0, 0}, -1);
  EXPECT_TRUE(unit.IntersectsAabb({1, 0, 0}, {2, 1, 1}));
  // The nearest corner is at squared distance 1 + 0.25 + 0.25 = 1.5, beyond the radius, although
  // the box starts at x = 1 as before.
  EXPECT_FALSE(unit.IntersectsAabb({1, 0.5f, 0.5f}, {2, 1, 1}));
  EXPECT_FALSE(unit.ContainsAabb({-1, -1, -1}, {1, 1, 1}));
  EXPECT_TRUE(unit.ContainsAabb({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));

  // The normal is scaled to unit length and stored negated; the volume is the side it points away
  // from. The results fit dot(negNormal, p) >= distance: y = 1 gives -1 >= -1, inside, and y = 1.5
  // gives -1.5, outside.
  VolumePlane below({0, 2, 0}, Vector3(0, 1, 0));
  EXPECT_TRUE(below.negNormal.Equals({0, -1, 0}));
  EXPECT_EQ(below.distance, -1.0f);
  EXPECT_TRUE(below.ContainsPoint({5, 1, 5}));
  EXPECT_TRUE(below.ContainsPoint({0, -3, 0}));
  EXPECT_FALSE(below.ContainsPoint({0, 1.5f, 0}));
  EXPECT_TRUE(below.ContainsAabb({0, -2, 0}, {1, 0, 1}));
  EXPECT_TRUE(below.IntersectsAabb({0, 0, 0}, {1, 2, 1}));
  EXPECT_FALSE(below.ContainsAabb({0, 0, 0}, {1, 2, 1}));
  EXPECT_FALSE(below.IntersectsAabb({0, 1.5f, 0}, {1, 2, 1}));

  engine::Plane plane(Vector3(0, 0, 1), 2.0f);
  // Converting flips the normal and keeps the distance, so converting back restores the original
  // plane.
  VolumePlane converted = plane;
  EXPECT_TRUE(converted.negNormal.Equals({0, 0, -1}));
  EXPECT_EQ(converted.distance, 2.0f);
  engine::Plane back = converted;
  EXPECT_TRUE(back.normal.Equals({0, 0, 1}));
  EXPECT_EQ(back.distance, 2.0f);
  // The order of the points decides the side: swapping the last two would turn the normal to -z.
  VolumePlane three({0, 0, 0}, {1, 0, 0}, {0, 1, 0});  // normal +z through the origin
  EXPECT_TRUE(three.ContainsPoint({3, 3, -1}));
  EXPECT_FALSE(three.ContainsPoint({3, 3, 1}));
  // With a zero normal the dot product is 0 everywhere, so the distance alone decides: 0 >= 0
  // holds for every point, 0 >= 0.5 for none.
  VolumePlane degenerate({0, 0, 0}, 0.0f);
  EXPECT_TRUE(degenerate.ContainsPoint({7, 7, 7}));
  EXPECT_FALSE(VolumePlane(Vector3(0, 0, 0), 0.5f).ContainsPoint({7, 7, 7}));
}

TEST_F(VolumeTest, Combinators) {
  Aabb box({0, 0, 0}, {2, 2, 2});
  VolumeInverse<Aabb> outside(box);
  // A box wholly inside the original has no part outside; the next one straddles the face at x =
  // 1, so it intersects the inverse without being contained.
  EXPECT_FALSE(outside.IntersectsAabb({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(outside.IntersectsAabb({0.5f, 0, 0}, {1.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(outside.ContainsAabb({0.5f, 0, 0}, {1.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(outside.ContainsPoint({2, 0, 0}));

  // Two balls each covering half of the box: together they cover it, but neither contains it.
  VolumeUnion<Sphere, Sphere> halves(Sphere({-0.5f, 0, 0}, 0.9f), Sphere({0.5f, 0, 0}, 0.9f));
  // The union asks each shape about the whole box, so false here does not prove that some point
  // lies outside.
  EXPECT_FALSE(halves.ContainsAabb({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(halves.ContainsPoint({-1.2f, 0, 0}));

  VolumeIntersection<Aabb, Sphere> both(box, Sphere({1, 1, 1}, 1));
  EXPECT_TRUE(both.ContainsPoint({0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(both.ContainsPoint({1.5f, 1, 1}));

  // A difference holds the points in neither shape, not the first minus the second. Everything and
  // a box therefore leave nothing, and two empty shapes leave all of space.
  VolumeDifference<VolumeAll, Aabb> none(VolumeAll{}, box);
  VolumeDifference<VolumeEmpty, VolumeEmpty> every(VolumeEmpty{}, VolumeEmpty{});
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(9, 9, 9)}) {
    EXPECT_FALSE(none.ContainsPoint(p));
    EXPECT_TRUE(every.ContainsPoint(p));
  }
  EXPECT_TRUE(every.ContainsAabb({0, 0, 0}, {1, 1, 1}));
  EXPECT_FALSE(none.IntersectsAabb({0, 0, 0}, {1, 1, 1}));
}

// The box answers of a difference agree with its points: a box holding a point in neither shape
// intersects it; a box partly inside one shape is not contained.
TEST_F(VolumeTest, DifferenceBoxesAgreeWithPoints) {
  VolumeDifference<Aabb, Sphere> gap(Aabb({0, 0, 0}, {2, 2, 2}), Sphere({5, 0, 0}, 1));
  Vector3 start{0.5f, -0.5f, -0.5f}, end{1.5f, 0.5f, 0.5f};  // straddles the box's face
  EXPECT_TRUE(gap.ContainsPoint({1.2f, 0, 0}));
  EXPECT_FALSE(gap.ContainsPoint({0.8f, 0, 0}));
  EXPECT_TRUE(gap.IntersectsAabb(start, end));
  EXPECT_FALSE(gap.ContainsAabb(start, end));
  // Clear of both shapes, hence contained; the next box lies wholly in the first shape, hence does
  // not even intersect.
  EXPECT_TRUE(gap.ContainsAabb({2.5f, 2.5f, 2.5f}, {3, 3, 3}));
  EXPECT_FALSE(gap.IntersectsAabb({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));
}

TEST_F(VolumeTest, SettledFirstAnswerSkipsTheSecondShape) {
  struct Case {
    const char* name;
    bool first;
    int expectedSecondCalls;
  };
  // Takes a maker function because each combinator is a different type. The second shape answers
  // true throughout; only the first one's answer varies.
  auto check = [](auto make, const Case& c) {
    auto volume = make(Counting(c.first), Counting(true));
    volume.ContainsPoint({});
    volume.ContainsAabb({}, {});
    volume.IntersectsAabb({}, {});
    // Three queries, each asking the first shape exactly once.
    EXPECT_EQ(volume.shape1.calls, 3) << c.name;
    EXPECT_EQ(volume.shape2.calls, c.expectedSecondCalls) << c.name;
  };
  check([](Counting a, Counting b) { return VolumeUnion<Counting, Counting>(a, b); }, {"union settled", true, 0});
  check([](Counting a, Counting b) { return VolumeUnion<Counting, Counting>(a, b); }, {"union open", false, 3});
  check([](Counting a, Counting b) { return VolumeIntersection<Counting, Counting>(a, b); }, {"intersection settled", false, 0});
  check([](Counting a, Counting b) { return VolumeIntersection<Counting, Counting>(a, b); }, {"intersection open", true, 3});
  // Being in the first shape already rules a point out of the difference, so true settles it, as
  // for a union.
  check([](Counting a, Counting b) { return VolumeDifference<Counting, Counting>(a, b); }, {"difference settled", true, 0});
  check([](Counting a, Counting b) { return VolumeDifference<Counting, Counting>(a, b); }, {"difference open", false, 3});
}

}  // namespace
