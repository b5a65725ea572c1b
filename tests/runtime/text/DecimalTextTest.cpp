// Fixed-point amounts printed exactly, without trailing zeros and without floating point.
#include "runtime/text/DecimalText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

TEST(DecimalTextTest, PrintsTheExactAmountWithoutTrailingZeros) {
  struct Case {
    int64_t units;
    int32_t decimals;
    const char* text;
  };
  // The value is units / 10^decimals, so 7 with 3 decimals needs zeros filled in: "0.007". The
  // int64_t minimum has no positive counterpart, so its digits cannot come from a plain signed
  // negation.
  const Case cases[] = {
      {1497000000, 8, "14.97"},  // 4.99 in micros at a value of 300%
      {500, 2, "5"},
      {505, 2, "5.05"},
      {7, 3, "0.007"},
      {0, 8, "0"},
      {-1250, 3, "-1.25"},
      {42, 0, "42"},
      {std::numeric_limits<int64_t>::min(), 0, "-9223372036854775808"},
      {std::numeric_limits<int64_t>::max(), 18, "9.223372036854775807"},
  };
  for (const Case& c : cases) EXPECT_EQ(sys::DecimalText(c.units, c.decimals), c.text) << c.units << " / 10^" << c.decimals;
}

TEST(DecimalTextTest, RefusesDecimalsOutsideTheInt64Range) {
  EXPECT_THROW((void)sys::DecimalText(1, -1), std::invalid_argument);
  // 18 decimals still work in the table above; 10^19 no longer fits in int64_t, so 19 is refused.
  EXPECT_THROW((void)sys::DecimalText(1, 19), std::invalid_argument);
}

}  // namespace
