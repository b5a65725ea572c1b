#pragma once
// Kinds of walkable grids; the value indexes the densities and is the power of the depth quantum.
#include <cstdint>

namespace Utility {

enum class ELayer : int32_t { area = 0, building = 1, player = 2 };

// Where a layer handle takes its render box from.
enum class ESortBoundType : int32_t { spriteRender = 0, custom = 1 };

}  // namespace Utility
