#pragma once
// Typed listing of a tile map's tiles.
#include <typeinfo>
#include <vector>

#include "engine/tilemap/Tilemap.h"

namespace Utility {

class TilemapExtension {
 public:
  // Tiles whose type is exactly T (derived types left out), over the cells from the map's origin
  // across its size, x outer and y inner, at the origin's z.
  template <class T>
  static std::vector<T*> GetTiles(const engine::Tilemap& tilemap) {
    std::vector<T*> out;
    const engine::Vector3Int o = tilemap.origin(), s = tilemap.size();
    for (int32_t x = o.x; x < o.x + s.x; ++x) {
      for (int32_t y = o.y; y < o.y + s.y; ++y) {
        engine::TileBase* tile = tilemap.GetTile(engine::Vector3Int(x, y, o.z));
        if (tile && typeid(*tile) == typeid(T)) out.push_back(static_cast<T*>(tile));
      }
    }
    return out;
  }
};

}  // namespace Utility
