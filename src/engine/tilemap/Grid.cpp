/*
 * Converts cell coordinates to points, in local space by the chosen layout and then to world space
 * through the object's transform.
 */
#include "engine/tilemap/Grid.h"

#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

Vector3 Grid::CellToLocal(Vector3Int cell) const {
  const float x = static_cast<float>(cell.x), y = static_cast<float>(cell.y), z = static_cast<float>(cell.z);
  if (cellLayout == CellLayout::Isometric) {
    // With cellSize (2, 1), cell (1, 0) gives (1, 0.5), cell (0, 1) gives (-1, 0.5) and cell (1,
    // 1) gives (0, 1).
    return Vector3((x - y) * cellSize.x * 0.5f, (x + y) * cellSize.y * 0.5f, z * cellSize.z);
  }
  return Vector3(x * cellSize.x, y * cellSize.y, z * cellSize.z);
}

Vector3 Grid::CellToWorld(Vector3Int cell) const {
  const Transform* t = transform();
  return t ? t->TransformPoint(CellToLocal(cell)) : CellToLocal(cell);
}

Grid::~Grid() = default;

ENGINE_COMPONENT_FIELDS(Grid, "Grid", [](FieldList<Grid>& f) {
  f.Value("cellSize", &Grid::cellSize);
  f.Value("cellLayout", &Grid::cellLayout);
});
ENGINE_LINK_ANCHOR(Grid);

}  // namespace engine
