#pragma once
// The grid dig's built-in gem table: for the board of the level in play, its side N and the shapes
// of its N gems in order. Only one level is held at a time; a level outside 1..5 leaves it empty.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

// A gem's shape; a shape A x B is A cells wide and B cells high.
SYS_ENUM(GridGemType, int32_t, None = 0, GemType1x2 = 1, GemType2x1 = 2, GemType1x3 = 3, GemType2x2 = 4, GemType3x2 = 5,
         GemType3x3 = 6, GemType1x4 = 7, GemType2x3 = 8, GemType3x1 = 9, GemType4x4 = 10)

struct GridGemSize {
  int32_t width = 0;
  int32_t height = 0;
};

// Width and height in cells; 0 x 0 for a value outside the table.
GridGemSize GemSize(GridGemType type);
// The suffix of the gem's sprite ("2x3"), "" outside the table.
std::string GemSpriteSuffix(GridGemType type);

class GemIndexData {
 public:
  static constexpr int32_t MaxLevel = 5;
  // Board side of level `lv`.
  static int32_t Side(int32_t lv) { return lv + 3; }
  // The shapes of level `lv` in gem order (empty outside 1..5), without touching the held row.
  static std::vector<GridGemType> ShapesOf(int32_t lv);

  // Board side -> the gem shapes of that board, in order.
  sys::Dictionary<int32_t, std::vector<GridGemType>> GridData;

  void InitGemIndex(int32_t lv);
  // The shapes of the board of side `side`, or null when that board is not held.
  const std::vector<GridGemType>* Shapes(int32_t side) const;
};

}  // namespace Marovia
