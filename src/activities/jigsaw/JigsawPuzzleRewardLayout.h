#pragma once
// Where a jigsaw line reward sits on the board of four rows and five columns: line ids 1 to 4 are
// the rows 0 to 3, ids 5 and above the columns (id 5 + c is column c).
#include <cstdint>

namespace MaroviaActivity {

struct JigsawPuzzleRewardLayout {
  bool IsRow = false;
  int32_t Value = 0;  // row or column index from 0

  JigsawPuzzleRewardLayout() = default;
  JigsawPuzzleRewardLayout(bool isRow, int32_t value) : IsRow(isRow), Value(value) {}
  // The layout of line id `rewardId`.
  static JigsawPuzzleRewardLayout Of(int32_t rewardId) {
    return rewardId <= 4 ? JigsawPuzzleRewardLayout(true, rewardId - 1) : JigsawPuzzleRewardLayout(false, rewardId - 5);
  }
};

}  // namespace MaroviaActivity
