#pragma once
// One cell of a baked grid.
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace Utility {

struct PathGrid {
  bool walkable = true;
  engine::Vector2Int Pos;      // column and row
  engine::Vector2 position;    // cell centre in panel space
};

}  // namespace Utility
