// The guest lottery's halo lamps: their idle starts, the orderings of the prize targets and the
// assignment whose run lengths differ the least.
#include <gtest/gtest.h>

#include <vector>

#include "progression/lottery/HorseRaceLamps.h"

namespace Marovia {
namespace {

using V = std::vector<int32_t>;

TEST(LotteryLampsTest, IdleLampsStartFiveCellsApartFromTheBoardsEnd) {
  V at;
  for (const HorseRaceLampData& lamp : HorseRaceLamps::Initial(26)) {
    at.push_back(lamp.haloIndex);
    EXPECT_FLOAT_EQ(lamp.rewardTime, 0.5f);
    EXPECT_TRUE(lamp.StartAnima);
  }
  EXPECT_EQ(at, (V{20, 15, 10, 5, 0}));
  for (const HorseRaceLampData& lamp : HorseRaceLamps::Initial(12)) {
    EXPECT_GE(lamp.haloIndex, 0) << "a small board wraps the lamps into it";
    EXPECT_LT(lamp.haloIndex, 12);
  }
}

TEST(LotteryLampsTest, OrderingsExtendTheShorterOnesInListOrder) {
  EXPECT_EQ(HorseRaceLamps::GetPermutations({1, 2, 3}, 3),
            (std::vector<V>{{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}}));
  EXPECT_EQ(HorseRaceLamps::GetPermutations({4, 7}, 1), (std::vector<V>{{4}, {7}}));
  EXPECT_EQ(HorseRaceLamps::GetPermutations({1, 2, 3, 4, 5}, 5).size(), 120u);
}

TEST(LotteryLampsTest, EachLampRunsToThePrizeThatKeepsTheRunLengthsClosest) {
  struct Case {
    const char* name;
    V starts;
    V prizes;  // board positions, ascending
    V ends;    // lamp i's absolute end: prize + 4 laps of 26
  };
  const std::vector<Case> cases = {
      // Every ordering of evenly spread prizes under evenly spread lamps ties only with itself.
      {"lamps over their own prizes", {20, 15, 10, 5, 0}, {0, 5, 10, 15, 20}, {124, 119, 114, 109, 104}},
      // Ties between orderings go to the first in permutation order, the ascending one first.
      {"equal lamps take the ascending order", {3, 3, 3, 3, 3}, {1, 2, 7, 9, 25}, {105, 106, 111, 113, 129}},
      // Several orderings spread 16; the first of them in permutation order wins.
      {"crowded prizes", {20, 15, 10, 5, 0}, {1, 2, 3, 4, 5}, {109, 106, 107, 108, 105}},
  };
  for (const Case& c : cases) {
    V targets;
    for (int32_t p : c.prizes) targets.push_back(p + HorseRaceLamps::quan * 26);
    V differences;
    EXPECT_EQ(HorseRaceLamps::FindClosestDifference(c.starts, targets, differences), c.ends) << c.name;
    ASSERT_EQ(differences.size(), c.starts.size()) << c.name;
    for (size_t i = 0; i < differences.size(); ++i) EXPECT_EQ(differences[i], c.starts[i] - c.ends[i]) << c.name;
  }
}

}  // namespace
}  // namespace Marovia
