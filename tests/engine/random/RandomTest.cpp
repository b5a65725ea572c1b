/*
 * Checks that the shared random generator can be repeated from a seed or a saved state, and that
 * its integer, float and geometric results stay within their bounds. The generator is static, so
 * each draw moves the stream on for whatever draws next, and the tests seed it first. Range checks
 * draw many samples from a fixed seed, which keeps a failure repeatable.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "engine/random/Random.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class RandomTest : public testsupport::WorldTest {};

// The wide range matters for the inequality check: twenty values out of a million are very
// unlikely to agree by chance between two seeds.
std::vector<int32_t> Draw(int n) {
  std::vector<int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1000000));
  return out;
}

TEST_F(RandomTest, SameSeedSameSequenceAndResetsGoBackToTheDefault) {
  Random::InitState(42);
  auto a = Draw(20);
  Random::InitState(42);
  EXPECT_EQ(Draw(20), a);
  Random::InitState(43);
  EXPECT_NE(Draw(20), a);

  sys::StaticState::ResetAll();
  auto afterReset = Draw(20);
  Random::InitState(Random::kDefaultSeed);
  EXPECT_EQ(Draw(20), afterReset);
}

TEST_F(RandomTest, StateSavesAndRestoresTheStream) {
  Random::InitState(7);
  // Moves the stream away from its seeded start, so that restoring the state cannot be mistaken
  // for seeding again.
  Draw(3);
  Random::State saved = Random::state();
  auto next = Draw(10);
  Random::SetState(saved);
  EXPECT_EQ(Draw(10), next);
  // The all-zero state would only give zeros: it is refused.
  Random::SetState(Random::State{});
  EXPECT_NE(Random::state(), Random::State{});
  std::set<int32_t> values;
  // A stuck generator would give a single value; more than ten different ones in fifty draws show
  // that the stream moves.
  for (int i = 0; i < 50; ++i) values.insert(Random::Range(0, 100));
  EXPECT_GT(values.size(), 10u);
}

TEST_F(RandomTest, IntegerRangeEdges) {
  const int32_t imin = std::numeric_limits<int32_t>::min(), imax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t min, max;
    int64_t lo, hi;  // inclusive bounds of what may come out
  };
  // The first argument can come out and the second cannot, unless both are equal: (0, 10) gives
  // 0..9, while (10, 0) gives 1..10. The last two cases span more than an int32_t can hold, so a
  // plain max - min would overflow.
  const Case cases[] = {
      {5, 5, 5, 5},         {5, 6, 5, 5},       {0, 10, 0, 9},    {-3, 3, -3, 2},
      {10, 0, 1, 10},       // reversed: (max, min]
      {imin, imax, imin, imax - 1}, {imax, imin, static_cast<int64_t>(imin) + 1, imax},
  };
  Random::InitState(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    for (int i = 0; i < 500; ++i) {
      int64_t v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
    }
  }
  // Every value of a small range turns up.
  std::set<int32_t> seen;
  for (int i = 0; i < 500; ++i) seen.insert(Random::Range(10, 0));
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 10);
}

TEST_F(RandomTest, FloatRangesAndShapes) {
  Random::InitState(3);
  // Float ranges may return both ends, unlike the integer ones. The small tolerances allow for
  // rounding in the squared lengths and in the unit length.
  for (int i = 0; i < 2000; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    float r = Random::Range(-2.0f, 3.0f);
    ASSERT_GE(r, -2.0f);
    ASSERT_LE(r, 3.0f);
    float rev = Random::Range(3.0f, -2.0f);
    ASSERT_GE(rev, -2.0f);
    ASSERT_LE(rev, 3.0f);
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f + 1e-5f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    Quaternion q = Random::rotationUniform();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace engine
