#pragma once
// The five halo lamps of the guest lottery's board: where each lamp starts, and which prize each
// lamp runs to so that the lamps' run lengths differ the least.
#include <cstdint>
#include <vector>

namespace Marovia {

struct HorseRaceLampData {
  float rewardTime = 0.0f;    // seconds per idle step
  float rewardTiming = 0.0f;  // seconds since the last idle step
  int32_t haloIndex = 0;      // board position
  bool StartAnima = false;
};

struct HorseRaceLamps {
  static constexpr int32_t lampCount = 5;
  static constexpr int32_t quan = 4;  // laps before the target cell

  // Idle starts: five cells apart from the end of the board (20, 15, 10, 5, 0 on 26 cells).
  static std::vector<HorseRaceLampData> Initial(int32_t cellCount);
  // The orderings of `list` of length `length`, each extending the shorter ones by every element
  // not yet in it, in list order.
  static std::vector<std::vector<int32_t>> GetPermutations(const std::vector<int32_t>& list, int32_t length);
  // The ordering of `targets` whose differences to `starts` spread the least; the first such in
  // permutation order. `differences` gets start - target per lamp.
  static std::vector<int32_t> FindClosestDifference(const std::vector<int32_t>& starts, const std::vector<int32_t>& targets,
                                                    std::vector<int32_t>& differences);
};

}  // namespace Marovia
