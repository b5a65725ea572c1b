/*
 * Checks a global click throttle by replaying lists of taps at set wall clock times and comparing
 * each answer with the expected one. The normal and the longer form have their own delays but
 * share one last-tap time, which only an allowed tap moves. The clock is jumped and not waited
 * for, so the limits can be hit to the tick. A separate test checks that resetting static state
 * restores the delays and forgets the last tap.
 */
#include "utility/button/GlobalClickedUtils.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace {

using Utility::GlobalClickedUtils;

constexpr int64_t kTicksPerMs = 10000;

struct Attempt {
  int64_t atTicks;  // wall clock, relative to the test's start
  bool longer;      // AllowClickedLonger instead of AllowClicked
  bool allowed;
};

constexpr Attempt Tap(int64_t ms, bool allowed) { return {ms * kTicksPerMs, false, allowed}; }
constexpr Attempt LongTap(int64_t ms, bool allowed) { return {ms * kTicksPerMs, true, allowed}; }

// The delays come last and have defaults, so a case names them only when it changes them.
struct ThrottleCase {
  std::string name;
  std::vector<Attempt> attempts;
  int64_t delay = GlobalClickedUtils::kDefaultDelay;
  int64_t longerDelay = GlobalClickedUtils::kDefaultLongerDelay;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes.
void PrintTo(const ThrottleCase& c, std::ostream* os) { *os << c.name; }

class GlobalClickedUtilsTest : public testsupport::WorldTest, public ::testing::WithParamInterface<ThrottleCase> {};

TEST_P(GlobalClickedUtilsTest, LetsTapsThroughByTheSharedLastTap) {
  const ThrottleCase& c = GetParam();
  GlobalClickedUtils::SetDelay(c.delay);
  GlobalClickedUtils::SetLongerDelay(c.longerDelay);
  int64_t at = 0;
  for (size_t i = 0; i < c.attempts.size(); ++i) {
    const Attempt& a = c.attempts[i];
    // The clock moves by differences: taps at 0, 150 and 220 ms give jumps of 0, 150 and 70. An
    // earlier time gives a negative jump, which sets the clock back.
    sys::Clock::JumpWallClock(a.atTicks - at);
    at = a.atTicks;
    const bool got = a.longer ? GlobalClickedUtils::AllowClickedLonger() : GlobalClickedUtils::AllowClicked();
    EXPECT_EQ(got, a.allowed) << "attempt " << i << " at " << a.atTicks / kTicksPerMs << " ms";
  }
}

// In NormalTapBlocksLonger the normal tap at 300 becomes the last one, so the longer tap at 600 is
// only 300 ms after it and is refused, while 650 reaches 350. In ClockSetBackFar the distance of
// 1000 ms counts although it points backwards; that tap becomes the last one, so -900 is just 100
// ms later and is refused. A trailing pair of numbers sets the normal delay, then the longer one.
INSTANTIATE_TEST_SUITE_P(
    Taps, GlobalClickedUtilsTest,
    ::testing::Values(
        ThrottleCase{"FirstTapAfterStartPasses", {Tap(0, true)}},
        ThrottleCase{"FirstLongerTapAfterStartPasses", {LongTap(0, true)}},
        // A turned-away tap does not lengthen the block.
        ThrottleCase{"RefusedTapKeepsLast", {Tap(0, true), Tap(150, false), Tap(220, true)}},
        ThrottleCase{"ExactlyTheDelayPasses", {Tap(0, true), Tap(199, false), Tap(200, true), Tap(399, false)}},
        ThrottleCase{"NormalPassesAt300", {Tap(0, true), Tap(300, true)}},
        ThrottleCase{"LongerRefusesAt300", {Tap(0, true), LongTap(300, false), LongTap(350, true)}},
        // Both forms share one last-tap time.
        ThrottleCase{"LongerTapBlocksNormal", {LongTap(0, true), Tap(150, false), Tap(200, true)}},
        ThrottleCase{"NormalTapBlocksLonger", {Tap(0, true), LongTap(300, false), Tap(300, true), LongTap(600, false),
                                               LongTap(650, true)}},
        // Whole milliseconds: 199.9999 ms is still 199.
        ThrottleCase{"SubMillisecondsDoNotCount",
                     {Tap(0, true), {200 * kTicksPerMs - 1, false, false}, {200 * kTicksPerMs, false, true}}},
        // A clock set back by more than the interval opens the throttle; by less it does not.
        ThrottleCase{"ClockSetBackFar", {Tap(0, true), Tap(-1000, true), Tap(-900, false)}},
        ThrottleCase{"ClockSetBackLittle", {Tap(0, true), Tap(-150, false), Tap(200, true)}},
        ThrottleCase{"ZeroDelayLetsEveryTapThrough", {Tap(0, true), Tap(0, true), Tap(1, true)}, 0},
        ThrottleCase{"LongerDelayChanged", {Tap(0, true), LongTap(300, true), LongTap(499, false)}, 200, 200}),
    [](const ::testing::TestParamInfo<ThrottleCase>& info) { return info.param.name; });

class GlobalClickedUtilsState : public testsupport::WorldTest {};

TEST_F(GlobalClickedUtilsState, ResetRestoresDefaultsAndForgetsLastTap) {
  EXPECT_EQ(GlobalClickedUtils::Delay(), 200);
  EXPECT_EQ(GlobalClickedUtils::LongerDelay(), 350);
  GlobalClickedUtils::SetDelay(5000);
  GlobalClickedUtils::SetLongerDelay(6000);
  // No time passes between these two calls, so the second is refused.
  ASSERT_TRUE(GlobalClickedUtils::AllowClicked());
  ASSERT_FALSE(GlobalClickedUtils::AllowClicked());

  sys::StaticState::ResetAll();
  EXPECT_EQ(GlobalClickedUtils::Delay(), 200);
  EXPECT_EQ(GlobalClickedUtils::LongerDelay(), 350);
  // The clock has not moved since the last allowed tap, so the default delay would refuse this one
  // if that tap were still remembered.
  EXPECT_TRUE(GlobalClickedUtils::AllowClicked());
}

}  // namespace
