/*
 * Fixes the exact numbers a seeded generator gives, then checks that the range, double and byte
 * forms derive from that same sequence. The remaining tests cover empty, reversed and very wide
 * ranges, and the clock as the source of the seed when none is given.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "runtime/core/Clock.h"
#include "runtime/random/Random.h"
#include "support/WorldTest.h"

namespace {

using testsupport::WorldTest;

class RandomTest : public WorldTest {};

TEST_F(RandomTest, SeedsGiveTheDocumentedSequence) {
  // new Random(0).Next() is 1559595546; the rest pin the sequence of the subtractive generator.
  struct Case {
    int32_t seed;
    std::array<int32_t, 5> first;
  };
  // The lowest int32_t has no absolute value in its type, and it shares its sequence with the
  // highest one.
  const Case cases[] = {
      {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
      {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
      {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
      {-42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},  // absolute value
      {std::numeric_limits<int32_t>::max(), {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
      {std::numeric_limits<int32_t>::min(), {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
      {161803398, {1639093931, 386245568, 1693263304, 12808401, 104424774}},
  };
  for (const auto& c : cases) {
    sys::Random random(c.seed);
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(random.Next(), c.first[i]) << "seed " << c.seed << " #" << i;
  }
}

TEST_F(RandomTest, RangeFormsScaleOneSample) {
  // Both generators start from the same seed and must stay in step: each form tested takes exactly
  // one sample, so one that took two would upset the later comparisons too.
  sys::Random random(12345);
  sys::Random same(12345);
  for (int i = 0; i < 200; ++i) {
    int32_t sample = same.Next();
    double unit = sample * (1.0 / std::numeric_limits<int32_t>::max());
    switch (i % 4) {
      case 0:
        EXPECT_EQ(random.Next(10), static_cast<int32_t>(unit * 10));
        break;
      case 1:
        // The cast comes before the shift: a unit of 0.37 gives 3 - 5 = -2, while truncating 3.7 -
        // 5 would give -1.
        EXPECT_EQ(random.Next(-5, 5), static_cast<int32_t>(unit * 10) - 5);
        break;
      case 2:
        EXPECT_DOUBLE_EQ(random.NextDouble(), unit);
        break;
      default: {
        std::array<uint8_t, 1> byte{};
        random.NextBytes(byte);
        EXPECT_EQ(byte[0], sample % 256);
      }
    }
  }
}

TEST_F(RandomTest, RangeEdges) {
  sys::Random random(7);
  // The upper bound is normally excluded, but an empty range returns its lower bound instead of
  // throwing.
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(5, 5), 5);
  EXPECT_THROW(random.Next(-1), std::out_of_range);
  EXPECT_THROW(random.Next(3, 2), std::out_of_range);
  // The widest range takes two samples per value and still stays inside its bounds.
  int32_t lo = std::numeric_limits<int32_t>::min();
  int32_t hi = std::numeric_limits<int32_t>::max();
  bool negative = false, positive = false;
  // The fixed seed makes these draws repeatable, so expecting both signs within 100 of them cannot
  // fail by chance.
  for (int i = 0; i < 100; ++i) {
    int32_t v = random.Next(lo, hi);
    EXPECT_LT(v, hi);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
  for (int i = 0; i < 1000; ++i) {
    double d = random.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
}

TEST_F(RandomTest, SeedlessGeneratorFollowsTheClock) {
  sys::Random a;
  sys::Random b;
  int32_t first = a.Next();
  EXPECT_EQ(b.Next(), first);  // the simulated clock stood still
  // The clock has to move before the next generator is constructed for it to start from a
  // different seed.
  sys::Clock::AdvanceSeconds(1.0);
  sys::Random later;
  EXPECT_NE(later.Next(), first);
}

}  // namespace
