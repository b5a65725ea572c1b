/*
 * Checks the float and integer vector types: comparison, geometry, conversion and text. Two kinds
 * of equality are in play, and the choice matters: == accepts tiny differences, while Equals is
 * exact and is used where a result must be hit precisely. Geometry results also fix the
 * handedness, with right cross up giving forward. Integer vectors are reached from float ones
 * through named rounding methods.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class VectorTest : public testsupport::WorldTest {};

TEST_F(VectorTest, EqualityIsWithinTheEngineTolerance) {
  Vector3 a{1.0f, 2.0f, 3.0f};
  EXPECT_TRUE(a == Vector3(1.000001f, 2.0f, 3.0f));     // squared difference ~1e-12
  EXPECT_FALSE(a == Vector3(1.00002f, 2.0f, 3.0f));     // ~4e-10
  EXPECT_FALSE(a.Equals(Vector3(1.000001f, 2.0f, 3.0f)));
  // The limit applies to the squared distance and lies near 1e-10: 0.000009 squared is 8.1e-11 and
  // passes, 0.000011 squared is 1.21e-10 and fails.
  EXPECT_TRUE(Vector2(0.0f, 0.0f) == Vector2(0.000009f, 0.0f));
  EXPECT_FALSE(Vector2(0.0f, 0.0f) == Vector2(0.000011f, 0.0f));
  EXPECT_TRUE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1.000001f));
}

TEST_F(VectorTest, NormalisingATinyVectorGivesZero) {
  // Equals is needed here, because == would also accept the original vector: 1e-6 squared is only
  // 1e-12 away from zero.
  EXPECT_TRUE(Vector3(1e-6f, 0.0f, 0.0f).normalized().Equals(Vector3::zero));
  EXPECT_TRUE(Vector2(0.0f, 0.0f).normalized().Equals(Vector2::zero));
  Vector3 v{3.0f, 0.0f, 4.0f};
  EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
  // Normalize changes the vector in place, while normalized() above hands back a result. Dividing
  // by the length 5 gives 0.6 and 0.8.
  v.Normalize();
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.z, 0.8f);
}

TEST_F(VectorTest, GeometryHelpers) {
  EXPECT_TRUE(Vector3::Cross(Vector3::right, Vector3::up) == Vector3::forward);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
  // A zero vector has no direction, so the angle is defined as 0 and not NaN.
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
  // The axis decides the sign: seen about up, forward to right is positive and forward to left is
  // negative.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
  EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3.0f) == Vector3(3, 0, 0));
  EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3.0f).Equals(Vector3(1, 0, 0)));  // no overshoot
  EXPECT_TRUE(Vector3::ClampMagnitude({0, 10, 0}, 2.0f) == Vector3(0, 2, 0));
  EXPECT_TRUE(Vector3::ClampMagnitude({0, 1, 0}, 2.0f) == Vector3(0, 1, 0));
  EXPECT_TRUE(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f) == Vector3(10, 0, 0));
  EXPECT_TRUE(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2.0f) == Vector3(20, 0, 0));
  // The target need not have unit length: dot 6 over squared length 4 is 1.5, and 1.5 * 2 = 3.
  EXPECT_TRUE(Vector3::Project({3, 4, 0}, {2, 0, 0}) == Vector3(3, 0, 0));
  EXPECT_TRUE(Vector3::ProjectOnPlane({3, 4, 0}, Vector3::up) == Vector3(3, 0, 0));
  EXPECT_TRUE(Vector3::Reflect({1, -1, 0}, Vector3::up) == Vector3(1, 1, 0));
  EXPECT_TRUE(Vector3::Scale({1, 2, 3}, {2, 2, 2}) == Vector3(2, 4, 6));
  EXPECT_TRUE(Vector3::Min({1, 5, 3}, {2, 2, 2}) == Vector3(1, 2, 2));
  // A fast approach would pass the target: it stops on it instead, with no velocity left.
  Vector3 velocity{1000, 0, 0};
  // At 1000 units per second, a 0.1 second step would carry far beyond the 10 unit gap. The
  // velocity is passed by reference, so the call can clear it.
  Vector3 out = Vector3::SmoothDamp(Vector3::zero, {10, 0, 0}, velocity, 1.0f, Mathf::Infinity, 0.1f);
  EXPECT_TRUE(out.Equals(Vector3(10, 0, 0)));
  EXPECT_TRUE(velocity.Equals(Vector3::zero));
}

TEST_F(VectorTest, ConversionsAndIntegerVectors) {
  // Float vectors convert without a cast: going up to three components fills z with 0, going down
  // drops it.
  Vector3 v = Vector2(1.0f, 2.0f);
  EXPECT_TRUE(v.Equals(Vector3(1, 2, 0)));
  Vector2 w = Vector3(4.0f, 5.0f, 6.0f);
  EXPECT_TRUE(w.Equals(Vector2(4, 5)));
  Vector3 fromInt = Vector3Int(1, -2, 3);
  EXPECT_TRUE(fromInt.Equals(Vector3(1, -2, 3)));
  // Floor goes towards negative infinity, so -0.5 becomes -1; cutting off the fraction would give
  // 0.
  EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 1.5f, 2.5f}), Vector3Int(-1, 1, 2));
  // Halves go to the even neighbour, so 1.5 and 2.5 both become 2.
  EXPECT_EQ(Vector3Int::RoundToInt({-0.5f, 1.5f, 2.5f}), Vector3Int(0, 2, 2));
  EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 1.5f}), Vector2Int(0, 2));
  EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.0f);
  EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(7, 8, 9)), Vector2Int(7, 8));
  // An index outside the components throws, both just past the end and below zero.
  EXPECT_THROW(Vector3Int()[3], std::out_of_range);
  EXPECT_THROW(Vector3()[-1], std::out_of_range);
}

TEST_F(VectorTest, TextForms) {
  // Float components print with two decimals, integer ones with none.
  EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).ToString(), "(1.00, 2.00, 3.00)");
  EXPECT_EQ(Vector2(-0.5f, 10.25f).ToString(), "(-0.50, 10.25)");
  EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
  EXPECT_EQ(Vector2Int(4, 5).ToString(), "(4, 5)");
}

}  // namespace
}  // namespace engine
