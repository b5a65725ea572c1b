#pragma once
// A tile kind placed in the cells of a Tilemap. Tiles are shared assets: one tile object may fill
// many cells.
#include <string>

namespace engine {

class TileBase {
 public:
  virtual ~TileBase() = default;
  std::string name;
};

// The plain tile with a sprite name.
class Tile : public TileBase {
 public:
  std::string sprite;
};

}  // namespace engine
