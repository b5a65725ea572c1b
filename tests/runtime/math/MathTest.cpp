/*
 * Checks rounding, conversion from floating point to integers and small numeric helpers, mostly
 * through tables of edge values compared exactly. Two families of conversion behave differently
 * out of range: SaturatingCast and the functions named ToInt or TruncTo clamp to the nearest bound
 * and turn NaN into 0, while sys::Convert rounds half to even and throws std::overflow_error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "runtime/math/Convert.h"
#include "runtime/math/Math.h"
#include "support/WorldTest.h"

namespace {

using sys::Math;
using sys::MidpointRounding;
using testsupport::WorldTest;

class MathTest : public WorldTest {};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST_F(MathTest, RoundingAsTable) {
  struct Case {
    double value;
    int digits;  // -1: the whole-number overloads
    MidpointRounding mode;
    double expected;
  };
  const auto even = MidpointRounding::ToEven;
  const auto away = MidpointRounding::AwayFromZero;
  // Ties decide most rows: 1.25 scales to 12.5 and goes to the even 12, while 1.35 scales to 13.5
  // and goes to 14. The value 4503599627370497 is 2^52 + 1, where doubles have no fraction bits
  // left, so adding a half to it would already move it to the next even number.
  const Case cases[] = {
      {0.5, -1, even, 0.0},
      {1.5, -1, even, 2.0},
      {2.5, -1, even, 2.0},
      {-1.5, -1, even, -2.0},
      {-2.5, -1, even, -2.0},
      {2.4999999999999996, -1, even, 2.0},
      {0.49999999999999994, -1, even, 0.0},  // adding a half first would give 1
      {4503599627370497.0, -1, even, 4503599627370497.0},
      {0.5, -1, away, 1.0},
      {2.5, -1, away, 3.0},
      {-2.5, -1, away, -3.0},
      {2.4, -1, away, 2.0},
      {1.25, 1, even, 1.2},
      {1.35, 1, even, 1.4},
      {2.135, 2, away, 2.13},  // 213.49999999999997 after scaling
      {0.125, 2, away, 0.13},
      {123.456, 0, even, 123.0},
      {1e17 + 0.0, 2, even, 1e17},
      {3.14159, 15, even, 3.14159},
      {2.7, -1, MidpointRounding::ToZero, 2.0},
      {-2.7, -1, MidpointRounding::ToNegativeInfinity, -3.0},
      {-2.7, -1, MidpointRounding::ToPositiveInfinity, -2.0},
  };
  for (const Case& c : cases) {
    // Negative digits select the overloads without a digit count. ToEven goes through the
    // one-argument form, which also proves that it is the default mode.
    double r = c.digits < 0 ? (c.mode == even ? Math::Round(c.value) : Math::Round(c.value, c.mode))
                            : Math::Round(c.value, c.digits, c.mode);
    EXPECT_EQ(r, c.expected) << c.value << " digits " << c.digits;
  }
  // -0.0 compares equal to 0.0, so the sign bit has to be examined separately.
  EXPECT_TRUE(std::signbit(Math::Round(-0.5)));  // -0, as the library gives
  EXPECT_TRUE(std::isnan(Math::Round(kNaN)));
  EXPECT_EQ(Math::Round(kInf, 2), kInf);
  // Digits from 0 to 15 are accepted; the table uses both ends, and these two calls step just past
  // them.
  EXPECT_THROW(Math::Round(1.0, 16), std::out_of_range);
  EXPECT_THROW(Math::Round(1.0, -1), std::out_of_range);
}

TEST_F(MathTest, FloatToIntegerConversionsAsTable) {
  constexpr float kFNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    // int64_t holds the results of the 32-bit signed, 32-bit unsigned and 64-bit signed
    // conversions without loss, so one table serves them all.
    int64_t got;
    int64_t expected;
  };
  // The upper bounds matter most. A float cannot hold 2147483647 and rounds it to 2^31, just as a
  // double rounds INT64_MAX to 2^63, so a check written as "greater than the maximum" would let
  // those values through to an undefined cast.
  const Case cases[] = {
      {"RoundToInt 0.5", sys::RoundToInt(0.5f), 0},
      {"RoundToInt 1.5", sys::RoundToInt(1.5f), 2},
      {"RoundToInt 2.5", sys::RoundToInt(2.5f), 2},
      {"RoundToInt -2.5", sys::RoundToInt(-2.5f), -2},
      {"RoundToInt -2.6", sys::RoundToInt(-2.6f), -3},
      {"RoundToInt 3e9", sys::RoundToInt(3e9f), INT32_MAX},
      {"RoundToInt -3e9", sys::RoundToInt(-3e9f), INT32_MIN},
      {"RoundToInt NaN", sys::RoundToInt(kFNaN), 0},
      {"FloorToInt -0.5", sys::FloorToInt(-0.5f), -1},
      {"CeilToInt -0.5", sys::CeilToInt(-0.5f), 0},
      {"CeilToInt 1.0001", sys::CeilToInt(1.0001f), 2},
      {"FloorToInt 1e10", sys::FloorToInt(1e10f), INT32_MAX},
      {"int 2147483647.0", sys::SaturatingCast<int32_t>(2147483647.0), INT32_MAX},
      {"int 2147483647.9", sys::SaturatingCast<int32_t>(2147483647.9), INT32_MAX},
      {"int 2^31", sys::SaturatingCast<int32_t>(2147483648.0), INT32_MAX},
      {"int -2^31", sys::SaturatingCast<int32_t>(-2147483648.0), INT32_MIN},
      {"int -2^31-0.5", sys::SaturatingCast<int32_t>(-2147483648.5), INT32_MIN},
      {"int -2^31-1", sys::SaturatingCast<int32_t>(-2147483649.0), INT32_MIN},
      {"int float 2^31", sys::SaturatingCast<int32_t>(2147483648.0f), INT32_MAX},
      {"int 1.9", sys::TruncToInt32(1.9), 1},
      {"int -1.9", sys::TruncToInt32(-1.9), -1},
      {"int NaN", sys::TruncToInt32(kNaN), 0},
      {"int +inf", sys::TruncToInt32(kInf), INT32_MAX},
      {"int -inf", sys::TruncToInt32(-kInf), INT32_MIN},
      {"long 9.3e18", sys::TruncToInt64(9.3e18), INT64_MAX},
      {"long 2^63", sys::TruncToInt64(9223372036854775808.0), INT64_MAX},
      {"long -2^63", sys::TruncToInt64(-9223372036854775808.0), INT64_MIN},
      {"long -1e19", sys::TruncToInt64(-1e19), INT64_MIN},
      {"long float", sys::TruncToInt64(-2.75f), -2},
      {"uint -0.5", sys::SaturatingCast<uint32_t>(-0.5), 0},
      {"uint -1", sys::SaturatingCast<uint32_t>(-1.0), 0},
      {"uint 2^32", sys::SaturatingCast<uint32_t>(4294967296.0), UINT32_MAX},
      {"Convert 2.5", sys::Convert::ToInt32(2.5), 2},
      {"Convert 3.5", sys::Convert::ToInt32(3.5), 4},
      {"Convert -2147483648.4", sys::Convert::ToInt32(-2147483648.4), INT32_MIN},
      {"Convert long", sys::Convert::ToInt64(-0.5), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  // 2147483647.5 is a tie whose even neighbour is 2147483648, one above the int32_t range. At the
  // other end, -2147483648.4 in the table rounds back to INT32_MIN and is accepted.
  EXPECT_THROW(sys::Convert::ToInt32(2147483647.5), std::overflow_error);
  EXPECT_THROW(sys::Convert::ToInt32(kNaN), std::overflow_error);
  EXPECT_THROW(sys::Convert::ToInt64(1e19), std::overflow_error);
  EXPECT_THROW(sys::Convert::ToInt32(int64_t{1} << 40), std::overflow_error);
}

TEST_F(MathTest, LibraryHelpers) {
  EXPECT_EQ(Math::Clamp(5, 1, 3), 3);
  EXPECT_EQ(Math::Clamp(-1.5, -1.0, 1.0), -1.0);
  EXPECT_THROW(Math::Clamp(1, 3, 2), std::invalid_argument);
  EXPECT_EQ(Math::Sign(-0.0), 0);
  EXPECT_EQ(Math::Sign(-3), -1);
  EXPECT_EQ(Math::Sign(int64_t{7}), 1);
  EXPECT_THROW(Math::Sign(kNaN), std::domain_error);
  // NaN must win from either position. std::min(1.0, NaN) would return 1.0, because comparisons
  // with NaN are false.
  EXPECT_TRUE(std::isnan(Math::Max(kNaN, 1.0)));
  EXPECT_TRUE(std::isnan(Math::Min(1.0, kNaN)));
  EXPECT_EQ(Math::Max(2, 3), 3);
  EXPECT_EQ(Math::Abs(int32_t{-4}), 4);
  // The lowest value has no positive counterpart in its type: 2147483648 does not fit in int32_t.
  EXPECT_THROW(Math::Abs(std::numeric_limits<int32_t>::min()), std::overflow_error);
  EXPECT_THROW(Math::Abs(std::numeric_limits<int64_t>::min()), std::overflow_error);
  EXPECT_DOUBLE_EQ(Math::Log(8, 2), 3.0);
  // The logarithm of base 1 is 0, so simply dividing the logarithms would give infinity here
  // instead of NaN.
  EXPECT_TRUE(std::isnan(Math::Log(5, 1)));
  EXPECT_EQ(Math::Truncate(-2.7), -2.0);
  EXPECT_EQ(Math::Ceiling(-2.7), -2.0);
  EXPECT_EQ(Math::Floor(-2.2), -3.0);
  EXPECT_EQ(Math::Pow(2, 10), 1024.0);
}

}  // namespace
