#pragma once
// The layout of the cells of the tile maps below it: cell coordinates to local and world points.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace engine {

class Grid : public Component {
 public:
  enum class CellLayout { Rectangle = 0, Isometric = 1 };

  Vector3 cellSize{1.0f, 1.0f, 0.0f};
  CellLayout cellLayout = CellLayout::Rectangle;

  // The cell's corner in the grid's local space. On an isometric layout x runs up-right and y
  // up-left, half a cell per step on each screen axis.
  Vector3 CellToLocal(Vector3Int cell) const;
  Vector3 CellToWorld(Vector3Int cell) const;

  ~Grid() override;
};

}  // namespace engine
