#pragma once
// A tile that knows what it is part of: the deck's base, a building or decoration.
#include <cstdint>

#include "engine/tilemap/TileBase.h"

namespace Utility {

enum class ETileType : int32_t { base = 0, building = 1, decorate = 2 };

class TilePro : public engine::Tile {
 public:
  ETileType mTileType = ETileType::base;
  ETileType TileType() const { return mTileType; }
};

}  // namespace Utility
