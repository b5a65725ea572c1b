/*
 * Pins down how an Interval compares with single values: membership includes both ends, the
 * operators tell on which side a value lies, and a minimum above the maximum is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lib/math/interpolation/Interval.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Core::Interval;

class IntervalTest : public testsupport::WorldTest {};

TEST_F(IntervalTest, MembershipAndSidesTable) {
  const Interval<int> range(0, 10);
  struct Case {
    int value;
    bool below, contained, above;  // value < interval, Contains, value > interval
  };
  // In each row exactly one of the three flags is true, so below, contained and above split the
  // values without gap or overlap. Both 0 and 10 count as contained.
  const std::vector<Case> cases = {{-1, true, false, false}, {0, false, true, false}, {10, false, true, false},
                                   {11, false, false, true}, {5, false, true, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.value < range, c.below) << c.value;
    EXPECT_EQ(range.Contains(c.value), c.contained) << c.value;
    EXPECT_EQ(c.value > range, c.above) << c.value;
    EXPECT_EQ(range > c.value, c.below) << c.value;  // the interval lies above the value
    EXPECT_EQ(range < c.value, c.above) << c.value;
  }
  // Equal ends are valid and leave an interval holding one value.
  const Interval<int> point(1, 1);
  EXPECT_TRUE(point.Contains(1));
  EXPECT_FALSE(point.Contains(0));
  EXPECT_FALSE(point.Contains(2));
  try {
    Interval<int>(2, 1);
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "max");
    EXPECT_EQ(e.BaseMessage(), "Max needs to be larger or equal than min.");
  }
}

TEST_F(IntervalTest, NaNLiesBelowAFloatInterval) {
  const Interval<float> unit(0.0f, 1.0f);
  const float nan = std::nanf("");
  // Built-in comparisons with NaN are false, so the interval needs an ordering of its own that
  // puts NaN below the numbers; otherwise NaN would be on neither side and not contained.
  EXPECT_TRUE(nan < unit);
  EXPECT_FALSE(unit.Contains(nan));
  EXPECT_FALSE(nan > unit);
  EXPECT_TRUE(unit.Contains(-0.0f));
  // A NaN end is the lowest value, so [NaN, 1] is valid and [0, NaN] is not.
  EXPECT_NO_THROW(Interval<float>(nan, 1.0f));
  EXPECT_THROW(Interval<float>(0.0f, nan), sys::ArgumentException);
}

}  // namespace
