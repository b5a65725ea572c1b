/*
 * Checks the scalar maths helpers by comparing them with hand-worked results, mostly from small
 * tables of inputs and answers. Each table loop sets a trace with the row's input, so a failure
 * names the row that broke. Exact comparison is used where the answer must be exact, such as
 * integers and rounding, and a float tolerance where arithmetic may leave a last-digit error. The
 * smoothing test differs in that it carries a velocity from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class MathfTest : public testsupport::WorldTest {};

TEST_F(MathfTest, RoundingGoesToEvenAtHalves) {
  struct Case {
    float in;
    float round;
    int32_t roundToInt;
  };
  // Exact halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The inputs just beside 2.5
  // must not count as ties. Near 4194304 (2^22) floats are 0.5 apart, so adding 0.5 and flooring
  // would turn 4194304.5 into 4194305 instead of 4194304.
  const Case cases[] = {
      {0.5f, 0.0f, 0},   {1.5f, 2.0f, 2},     {2.5f, 2.0f, 2},    {3.5f, 4.0f, 4},
      {-0.5f, 0.0f, 0},  {-1.5f, -2.0f, -2},  {-2.5f, -2.0f, -2}, {2.4999998f, 2.0f, 2},
      {2.5000002f, 3.0f, 3}, {-3.7f, -4.0f, -4}, {4194304.5f, 4194304.0f, 4194304},
      {4194305.5f, 4194306.0f, 4194306},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::Round(c.in), c.round);
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.roundToInt);
  }
  // EXPECT_EQ treats -0 and 0 as equal, so the sign of a zero result needs its own check.
  EXPECT_FALSE(std::signbit(Mathf::Round(0.4f)));
}

TEST_F(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
  struct Case {
    float in;
    int32_t floor, ceil, round;
  };
  // 3e9 is above the int32 maximum of 2147483647, so it must stop at the limit; NaN maps to 0.
  // 2147483520 is the largest float below 2^31 and must pass through unchanged, which shows that
  // saturation does not start too early.
  const Case cases[] = {
      {3e9f, max, max, max},         {-3e9f, min, min, min}, {inf, max, max, max}, {-inf, min, min, min},
      {nan, 0, 0, 0},                {2147483520.0f, 2147483520, 2147483520, 2147483520},
      {-2.5f, -3, -2, -2},           {2.5f, 2, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
  }
}

TEST_F(MathfTest, RepeatAndPingPongWrapNegatives) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat takes away whole lengths rounded down: for -1 and 3, floor(-1/3) is -1, so the result
  // is -1 + 3 = 2. PingPong folds a wrap over twice the length: -1 wraps to 5 within 6, and 3 - |5
  // - 3| = 1. At t equal to the length, Repeat is back at 0 while PingPong is at its peak.
  const Case cases[] = {
      {-1.0f, 3.0f, 2.0f, 1.0f}, {7.0f, 3.0f, 1.0f, 1.0f}, {3.0f, 3.0f, 0.0f, 3.0f},
      {4.0f, 3.0f, 1.0f, 2.0f},  {-4.0f, 3.0f, 2.0f, 2.0f}, {0.0f, 3.0f, 0.0f, 0.0f},
      {-7.5f, 5.0f, 2.5f, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " / " << c.length);
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
  }
}

TEST_F(MathfTest, AnglesWrapTheShortWay) {
  struct Case {
    float a, b, delta, lerpHalf;
  };
  // From 10 to 350 the raw difference of 340 becomes -20. A half turn comes out as +180, not -180.
  // LerpAngle adds the wrapped difference to the start without wrapping the sum, so halfway from
  // 350 to 10 is 360, and from 720 to 30 it is 735.
  const Case cases[] = {
      {10.0f, 350.0f, -20.0f, 0.0f},  {350.0f, 10.0f, 20.0f, 360.0f}, {0.0f, 180.0f, 180.0f, 90.0f},
      {0.0f, 540.0f, 180.0f, 90.0f},  {-170.0f, 170.0f, -20.0f, -180.0f}, {720.0f, 30.0f, 30.0f, 735.0f},
      {0.0f, -90.0f, -90.0f, -45.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, 0.5f), c.lerpHalf);
  }
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);  // t clamped to 1
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The gap is 20 degrees, so a step of 50 lands on the target as it was passed in, 10, and not on
  // the equivalent 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST_F(MathfTest, InterpolationEdgeCases) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  // Equal ends would divide by zero; the result is 0 whatever the value.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 10.0f), 0.0f);
  // The ends may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 30.0f), -10.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  // The sum rounds to the next float above 1, so this covers a difference of a single float step.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_EQ(Mathf::Min(3.0f, 1.0f, 2.0f, -4.0f), -4.0f);
  EXPECT_EQ(Mathf::Max(3, 1, 9, 2), 9);
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
  // The positive counterpart of the int32 minimum does not fit in int32, so the minimum itself
  // comes back.
  EXPECT_EQ(Mathf::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
}

TEST_F(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
  float velocity = 0.0f, value = 0.0f;
  for (int i = 0; i < 300; ++i) {
    // The velocity is updated by the call and must be passed back in on the next step. 300 steps
    // of 1/60 make 5 seconds, many times the 0.3 smoothing time, so the value has time to settle.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  // A speed limit caps the first step.
  velocity = 0.0f;
  // One unit per second over half a second allows at most 0.5 of travel; the extra 1e-4 absorbs
  // rounding.
  float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 0.5f);
  EXPECT_LE(limited, 0.5f + 1e-4f);
  // A zero step leaves the value where it is.
  velocity = 0.0f;
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(5.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
}

TEST_F(MathfTest, PowersOfTwo) {
  struct Case {
    int32_t in, next, closest;
    bool isPower;
  };
  // 5 is nearer to 4 than to 8, while 6 is equally far from both and goes up. Zero and negative
  // inputs give 0 and are not powers. Above 2^30 the next power would not fit in int32, so the
  // result stays at 2^30 although that is less than the input.
  const Case cases[] = {
      {0, 0, 0, false},  {1, 1, 1, true},    {2, 2, 2, true},    {3, 4, 4, false},  {5, 8, 4, false},
      {6, 8, 8, false},  {7, 8, 8, false},   {1024, 1024, 1024, true}, {1025, 2048, 1024, false},
      {-8, 0, 0, false}, {(1 << 30) + 1, 1 << 30, 1 << 30, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest);
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower);
  }
}

TEST_F(MathfTest, PerlinNoiseIsDeterministicBoundedAndVaries) {
  // Each extreme starts at the opposite end of the range so that the first sample replaces it.
  // Without the spread checks after the loop, a constant 0.5 would pass every bound.
  float minSeen = 1.0f, maxSeen = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    float x = -50.0f + i * 0.173f, y = 20.0f - i * 0.071f;
    float n = Mathf::PerlinNoise(x, y);
    ASSERT_GE(n, 0.0f);
    ASSERT_LE(n, 1.0f);
    ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
    minSeen = std::min(minSeen, n);
    maxSeen = std::max(maxSeen, n);
  }
  EXPECT_LT(minSeen, 0.3f);
  EXPECT_GT(maxSeen, 0.7f);
  // Gradient noise is zero at whole-number coordinates, which is the middle of the 0 to 1 range.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
  // Continuous: close points give close values.
  EXPECT_NEAR(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3001f, 2.7f), 1e-3f);
}

}  // namespace
}  // namespace engine
