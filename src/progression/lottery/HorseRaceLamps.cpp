/*
 * Works out where the lamps start and which prize each lamp runs to, without keeping any state.
 * FindClosestDifference goes through the orders listed by GetPermutations and keeps the one whose
 * run lengths are most alike.
 */
#include "progression/lottery/HorseRaceLamps.h"

#include <algorithm>
#include <climits>

namespace Marovia {

std::vector<HorseRaceLampData> HorseRaceLamps::Initial(int32_t cellCount) {
  std::vector<HorseRaceLampData> lamps(lampCount);
  for (int32_t i = 0; i < lampCount; ++i) {
    HorseRaceLampData& lamp = lamps[static_cast<size_t>(i)];
    lamp.rewardTime = 0.5f;
    lamp.rewardTiming = 0.0f;
    // A board smaller than the lamps' spread wraps them into it.
    const int32_t at = cellCount - 6 - 5 * i;
    // The remainder of a negative number is negative in C++, hence the second step: on 10 cells
    // lamp 1 gets -1, which becomes 9.
    lamp.haloIndex = cellCount > 0 ? ((at % cellCount) + cellCount) % cellCount : 0;
    lamp.StartAnima = true;
  }
  return lamps;
}

// Five targets give 120 orders. Values are compared, not positions, so a list with a repeated
// value has no full-length order and FindClosestDifference then returns an empty result.
std::vector<std::vector<int32_t>> HorseRaceLamps::GetPermutations(const std::vector<int32_t>& list, int32_t length) {
  std::vector<std::vector<int32_t>> result;
  if (length <= 0) return result;
  if (length == 1) {
    for (int32_t v : list) result.push_back({v});
    return result;
  }
  for (const auto& shorter : GetPermutations(list, length - 1)) {
    for (size_t i = 0; i < list.size(); ++i) {
      // Targets are distinct board positions.
      bool used = false;
      for (int32_t v : shorter) used = used || v == list[i];
      if (used) continue;
      std::vector<int32_t> longer = shorter;
      longer.push_back(list[i]);
      result.push_back(std::move(longer));
    }
  }
  return result;
}

std::vector<int32_t> HorseRaceLamps::FindClosestDifference(const std::vector<int32_t>& starts,
                                                           const std::vector<int32_t>& targets,
                                                           std::vector<int32_t>& differences) {
  const size_t n = std::min(starts.size(), targets.size());
  std::vector<int32_t> best;
  int32_t bestSpread = INT_MAX;
  differences.clear();
  for (const auto& order : GetPermutations(std::vector<int32_t>(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(n)),
                                           static_cast<int32_t>(n))) {
    int32_t lo = INT_MAX, hi = INT_MIN;
    std::vector<int32_t> d(n);
    for (size_t i = 0; i < n; ++i) {
      d[i] = starts[i] - order[i];
      lo = std::min(lo, d[i]);
      hi = std::max(hi, d[i]);
    }
    // Starts 20 and 15 with targets 3 and 9: the order 3, 9 gives differences 17 and 6, a spread
    // of 11; the order 9, 3 gives 11 and 12, a spread of 1, and wins.
    if (hi - lo < bestSpread) {
      bestSpread = hi - lo;
      best = order;
      differences = d;
    }
  }
  return best;
}

}  // namespace Marovia
