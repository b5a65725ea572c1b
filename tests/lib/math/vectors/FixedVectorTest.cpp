/*
 * Checks the double vectors of two, three and four components: construction, comparison,
 * arithmetic, conversion, serialisation and text. Much of it concerns the edges of floating point,
 * where NaN, infinity and negative zero behave differently under exact and tolerant comparison.
 * Operations through the shared interface may mix dimensions, and there a missing component counts
 * as 0. Expected values are mostly written out as numbers, so a change in rounding or in the
 * handling of special values shows up directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "lib/math/vectors/Vector2d.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/vectors/Vector4d.h"
#include "lib/math/vectors/VectorNd.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

class FixedVectorTest : public testsupport::WorldTest {};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectComponents(const IVectorD& v, const std::vector<double>& expected) {
  ASSERT_EQ(v.Dimension(), static_cast<int32_t>(expected.size()));
  // The comparison is exact, but -0 passes for 0 and NaN matches nothing, so tests that care about
  // those use signbit or isnan.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(v[static_cast<int32_t>(i)], expected[i]) << i;
}

TEST_F(FixedVectorTest, ConstructorsFillMissingComponentsWithZero) {
  ExpectComponents(Vector3d(1, 2), {1, 2, 0});
  ExpectComponents(Vector4d(1, 2, 3), {1, 2, 3, 0});
  ExpectComponents(Vector2d(5), {5, 0});
}

TEST_F(FixedVectorTest, IndexerReadsZeroPastTheEndAndRefusesNegatives) {
  const Vector3d v(1, 2, 3);
  EXPECT_EQ(v[3], 0);
  EXPECT_EQ(v[100], 0);
  // Pointers to the interface make the indexer run through the common type for each of the three
  // dimensions.
  const std::vector<const IVectorD*> all = {&v, &Vector2d::One, &Vector4d::One};
  for (const IVectorD* x : all) {
    try {
      (*x)[-1];
      FAIL();
    } catch (const sys::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "index");
      EXPECT_EQ(e.BaseMessage(), "The index must be positive.");
    }
  }
}

TEST_F(FixedVectorTest, ZeroAndNormalisedBounds) {
  // Dividing by a length of 0 gives 0 / 0, so the result is NaN and no exception is raised.
  auto zeroNormalized = Vector3d::Zero.Normalized();
  EXPECT_TRUE(zeroNormalized.IsNaN());
  EXPECT_TRUE(Vector3d::Zero.IsZero());
  // This pair encloses the bound of IsZero: a length of 3e-5 still counts as zero, 4e-5 no longer
  // does.
  EXPECT_TRUE(Vector3d(3e-5, 0, 0).IsZero());
  EXPECT_FALSE(Vector3d(4e-5, 0, 0).IsZero());
  EXPECT_TRUE(Vector2d(0.6, 0.8).IsNormalized());
  // Comparisons with NaN are false, so a NaN vector must not slip through as zero.
  EXPECT_FALSE(Vector3d(kNaN, 0, 0).IsZero());
  EXPECT_FALSE(Vector4d(kInf, 0, 0, 0).IsNormalized());
  EXPECT_TRUE(Vector4d(kInf, 0, 0, 0).IsInfinity());
  ExpectComponents(Vector3d(2, -4, 0.5).CompInv(), {0.5, -0.25, 2});
  // Inv scales by the length, unlike CompInv, which takes reciprocals: (0, 3, 4) has length 5 and
  // gives 3/5 and 4/5. A zero component therefore stays 0 and does not become infinite.
  ExpectComponents(Vector3d(0, 3, 4).Inv(), {0, 0.6, 0.8});
}

TEST_F(FixedVectorTest, EqualsIsExactWhileOperatorIsTolerant) {
  // Each row gives the expected answer of both comparisons, because they differ: a gap of 1e-10
  // fails Equals but passes ==.
  struct Case {
    Vector3d a, b;
    bool equals, tolerant;
  };
  const Vector3d inf(kInf, 0, 0);
  const std::vector<Case> cases = {
      {{1, 1e-10, 0}, {1, 0, 0}, false, true},
      {inf, inf, false, true},  // an infinity equals nothing under Equals, itself included
      {{kNaN, 0, 0}, {kNaN, 0, 0}, false, false},
      {{0, 0, 0}, {-0.0, 0, 0}, true, true},
      {{1, 2, 3}, {1, 2, 3}, true, true},
      {{1, 2, 3}, {1, 2, 3.1}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.Equals(c.b), c.equals) << c.a.ToString() << " " << c.b.ToString();
    EXPECT_EQ(c.a == c.b, c.tolerant) << c.a.ToString() << " " << c.b.ToString();
    EXPECT_EQ(c.a != c.b, !c.tolerant);
    // Vectors that are equal under Equals must share a hash, or hashed containers would lose them.
    // No such demand is made for ==, since near-equal values may hash differently.
    if (c.equals) {
      EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode());
    }
  }
  // Another kind is never equal, even with the same components.
  EXPECT_FALSE(Vector3d(1, 2, 0).Equals(Vector2d(1, 2)));
  // The dynamic vector has the same two components, yet its type alone makes it unequal.
  EXPECT_FALSE(Vector2d(1, 2).Equals(VectorNd({1, 2})));
  // 0 and -0 compare equal but differ in their bits, so hashing the raw bits would break the rule
  // above.
  EXPECT_EQ(Vector2d(0, 0).GetHashCode(), Vector2d(-0.0, -0.0).GetHashCode());
  EXPECT_EQ(Vector4d(0, 1, 0, 1).GetHashCode(), Vector4d(-0.0, 1, -0.0, 1).GetHashCode());
}

TEST_F(FixedVectorTest, AngleLerpAndLength) {
  EXPECT_EQ(Vector3d::Angle({1, 0, 0}, {2, 0, 0}), 0);
  EXPECT_DOUBLE_EQ(Vector3d::Angle({1, 0, 0}, {0, 1, 0}), std::numbers::pi / 2);
  // The zero vector has no direction; the division by its length gives NaN.
  EXPECT_TRUE(std::isnan(Vector3d::Angle({1, 0, 0}, Vector3d::Zero)));
  // Rounding puts the cosine of these just past 1; the angle is 0, not NaN.
  const Vector3d a(-7.312715117751976, 6.9486747387446535, 5.275492379532281);
  // Confirms the premise: if these numbers did not round past 1, the next two checks would no
  // longer exercise the limit on the cosine, without which acos returns NaN.
  ASSERT_GT(Vector3d::Dot(a, a * 0.5) / (a.Length() * (a * 0.5).Length()), 1.0);
  EXPECT_EQ(Vector3d::Angle(a, a * 0.5), 0);
  EXPECT_EQ(Vector3d::Angle(a, a * -0.5), std::numbers::pi);
  // Limiting the cosine must not turn a NaN input into a valid angle.
  EXPECT_TRUE(std::isnan(Vector2d::Angle({kNaN, 0}, {1, 0})));

  const Vector3d from(1, 2, 3), to(5, 7, 9);
  // LerpC limits the factor to 0..1, so 1.5 ends at the target and -0.5 at the start. Lerp
  // extrapolates: a factor of 2 gives 2 * to - from = (9, 12, 15).
  EXPECT_TRUE(Vector3d::LerpC(from, to, 1.5).Equals(to));
  EXPECT_TRUE(Vector3d::LerpC(from, to, -0.5).Equals(from));
  EXPECT_TRUE(Vector3d::Lerp(from, to, 2).Equals(to * 2.0 - from));
  EXPECT_TRUE(Vector3d::LerpC(from, to, kNaN).IsNaN());

  const Vector3d first(3, 4, 0), second(0, 0, 5);
  // Both vectors have length 5, and on a tie the first argument wins for maximum and minimum
  // alike.
  EXPECT_TRUE(Vector3d::LengthMax(first, second).Equals(first));
  EXPECT_TRUE(Vector3d::LengthMin(first, second).Equals(first));
  // A NaN length loses to a real one even in first place.
  EXPECT_TRUE(Vector3d::LengthMax(Vector3d(kNaN, 0, 0), first).Equals(first));
  EXPECT_EQ(Vector3d::Distance(first, second), std::sqrt(50.0));
  EXPECT_EQ(Vector3d::SqDistance(first, second), 50);
}

TEST_F(FixedVectorTest, MinMaxFollowThePlatformRules) {
  // NaN wins in either operand position, unlike std::max, whose result depends on the order of the
  // arguments.
  auto mx = Vector2d::Max({1, kNaN}, {2, 3});
  EXPECT_EQ(mx.X, 2);
  EXPECT_TRUE(std::isnan(mx.Y));
  EXPECT_TRUE(std::isnan(Vector2d::Min({1, 3}, {2, kNaN}).Y));
  // Equal operands give the second: -0 against +0.
  EXPECT_TRUE(std::signbit(Vector2d::Max({0.0, 0}, {-0.0, 0}).X));
  EXPECT_FALSE(std::signbit(Vector2d::Min({-0.0, 0}, {0.0, 0}).X));
  EXPECT_TRUE(Vector3d::Clamp({-5, 0.5, 9}, Vector3d::Zero, Vector3d::One).Equals(Vector3d(0, 0.5, 1)));
}

TEST_F(FixedVectorTest, InterfaceArithmeticMixesDimensions) {
  const Vector2d v2(1, 2);
  const Vector3d v3(10, 20, 30);
  auto sum = v2.Add(&v3);
  // The static type is just the interface, so the cast proves that the result took the larger of
  // the two dimensions.
  ASSERT_NE(dynamic_cast<Vector3d*>(sum.get()), nullptr);
  ExpectComponents(*sum, {11, 22, 30});
  auto diff = v2.Subtract(&v3);
  ASSERT_NE(dynamic_cast<Vector3d*>(diff.get()), nullptr);
  // The third component is 0 - 30 = -30. An implementation that swapped the operands to start from
  // the wider one would get the sign wrong.
  ExpectComponents(*diff, {-9, -18, -30});
  const Vector2d ones(1, 1);
  auto diff2 = Vector3d(1, 2, 3).Subtract(&ones);
  ASSERT_NE(dynamic_cast<Vector3d*>(diff2.get()), nullptr);
  ExpectComponents(*diff2, {0, 1, 3});
  const Vector4d wide(1, 1, 1, 100);
  // The missing fourth component counts as 0, so the 100 adds nothing: 1 + 2 + 3 = 6.
  EXPECT_EQ(Vector3d(1, 2, 3).Dot(&wide), 6);
  auto four = Vector3d(1, 2, 3).Add(&wide);
  ASSERT_NE(dynamic_cast<Vector4d*>(four.get()), nullptr);
  ExpectComponents(*four, {2, 3, 4, 100});
  ExpectComponents(*Vector4d(1, 2, 3, 4).Subtract(&v2), {0, 0, 3, 4});

  // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
  // and the braced list needs a single one.
  for (auto call : {+[] { Vector3d::One.Add(nullptr); }, +[] { Vector2d::One.Subtract(nullptr); },
                    +[] { Vector4d::One.Dot(nullptr); }}) {
    try {
      call();
      FAIL();
    } catch (const sys::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), "other");
    }
  }
}

TEST_F(FixedVectorTest, OperatorsAndStatics) {
  EXPECT_TRUE(Vector3d::Cross(Vector3d::Right, Vector3d::Up).Equals(Vector3d::Forward));
  // Between two vectors, * is the dot product: 4 + 10 + 18 = 32.
  EXPECT_EQ(Vector3d(1, 2, 3) * Vector3d(4, 5, 6), 32);
  EXPECT_TRUE((Vector3d(1, 2, 3) / 2.0).Equals(Vector3d(0.5, 1, 1.5)));
  EXPECT_TRUE((2.0 * Vector2d(1, 2)).Equals(Vector2d(2, 4)));
  // Negating 0 gives -0; Equals accepts either sign.
  EXPECT_TRUE((-Vector4d(1, -2, 3, 0)).Equals(Vector4d(-1, 2, -3, -0.0)));
  // The weights belong to the second and third points: 0.25 of Right plus 0.5 of Up, with the rest
  // on the first.
  EXPECT_TRUE(Vector3d::BaryCentric(Vector3d::Zero, Vector3d::Right, Vector3d::Up, 0.25, 0.5).Equals(Vector3d(0.25, 0.5, 0)));
  EXPECT_TRUE(Vector3d::ComponentProduct({1, 2, 3}, {2, 3, 4}).Equals(Vector3d(2, 6, 12)));
  EXPECT_TRUE(Vector3d(-1, 2, -3).Abs().Equals(Vector3d(1, 2, 3)));
  EXPECT_TRUE(Vector3d(-1, 2, -3).NegAbs().Equals(Vector3d(-1, -2, -3)));
  EXPECT_TRUE(Vector2d(1, 2).Offset(0.5).Equals(Vector2d(1.5, 2.5)));
}

TEST_F(FixedVectorTest, EngineConversions) {
  // 1e300 is beyond the range of float and becomes infinity, while 0.1 rounds to the nearest
  // float.
  auto f3 = static_cast<engine::Vector3>(Vector3d(1e300, 0.1, -2));
  EXPECT_EQ(f3.x, std::numeric_limits<float>::infinity());
  EXPECT_EQ(f3.y, 0.1f);
  // Added components are 0, w included, so a converted vector does not get the homogeneous 1 of a
  // point.
  auto f4 = static_cast<engine::Vector4>(Vector2d(1, 2));
  EXPECT_EQ(f4.z, 0.0f);
  EXPECT_EQ(f4.w, 0.0f);
  auto f4b = static_cast<engine::Vector4>(Vector3d(1, 2, 3));
  EXPECT_EQ(f4b.w, 0.0f);

  // This form of initialisation compiles only while the widening conversion is implicit. The
  // narrowing ones below are spelled out and drop the trailing components.
  Vector3d fromTwo = engine::Vector2(1.5f, 2.5f);
  ExpectComponents(fromTwo, {1.5, 2.5, 0});
  Vector4d wide = engine::Vector3(1, 2, 3);
  ExpectComponents(wide, {1, 2, 3, 0});
  ExpectComponents(Vector3d(engine::Vector4(1, 2, 3, 4)), {1, 2, 3});
  ExpectComponents(Vector2d(engine::Vector4(1, 2, 3, 4)), {1, 2});
  Vector4d up = Vector3d(1, 2, 3);
  ExpectComponents(up, {1, 2, 3, 0});
  Vector3d up2 = Vector2d(1, 2);
  ExpectComponents(up2, {1, 2, 0});
  ExpectComponents(Vector2d(Vector4d(1, 2, 3, 4)), {1, 2});
  ExpectComponents(Vector3d(Vector4d(1, 2, 3, 4)), {1, 2, 3});
}

TEST_F(FixedVectorTest, SerialisedEntriesRoundTrip) {
  // Values that a detour through text or float could damage: an inexact fraction, a tiny number,
  // infinity and negative zero.
  const Vector4d v(0.1, -2.5e-300, kInf, -0.0);
  sys::SerializationInfo info;
  v.GetObjectData(info, {});
  ASSERT_EQ(info.MemberCount(), 4);
  EXPECT_EQ(info.Entries()[3].name, "W");
  Vector4d back(info, {});
  EXPECT_EQ(back.X, v.X);
  EXPECT_EQ(back.Y, v.Y);
  EXPECT_EQ(back.Z, v.Z);
  // Checked by sign bit, because -0 == 0 would hide a lost sign.
  EXPECT_TRUE(std::signbit(back.W));

  sys::SerializationInfo missing;
  missing.AddValue("X", 1.0);
  EXPECT_THROW(Vector2d(missing, {}), sys::SerializationException);
  sys::SerializationInfo wrongType;
  // The literal 1 is stored as an int. Reading it as a double must fail and not convert, which is
  // a different error from the missing Y above.
  wrongType.AddValue("X", 1);
  wrongType.AddValue("Y", 2.0);
  EXPECT_THROW(Vector2d(wrongType, {}), sys::InvalidCastException);
}

TEST_F(FixedVectorTest, ToStringUsesTheShortestInvariantDigits) {
  EXPECT_EQ(Vector3d(1, 2.5, -0.1).ToString(), "Vector[1, 2.5, -0.1]");
  EXPECT_EQ(Vector2d(1e20, 0).ToString(), "Vector[1E+20, 0]");
  // One third needs 16 digits to read back as the same double; fewer would name another value.
  EXPECT_EQ(Vector4d(kNaN, kInf, -kInf, 1.0 / 3).ToString(), "Vector[NaN, Infinity, -Infinity, 0.3333333333333333]");
}

}  // namespace
