#pragma once
// Jump point search between two cells of a baked grid, on the 8-connected grid. The result is the
// list of jump points from the target back towards the start (the start itself not included);
// empty when there is no path or start and target are the same cell.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "utility/pathfinding/JobPathGrid.h"
#include "utility/pathfinding/PathSearchScratch.h"

namespace Utility {

struct JPSJob {
  enum DirectionType : uint8_t {
    None = 0,
    Top = 1,
    Left = 2,
    Bottom = 4,
    Right = 8,
    TopLeft = 16,
    TopRight = 32,
    BottomLeft = 64,
    BottomRight = 128,
    All = 255,
  };
  enum class JumpType { Line = 0, Tilted = 1 };

  const JobGridMap* gridMap = nullptr;
  engine::Vector2Int startGrid;
  engine::Vector2Int endGrid;
  engine::Vector2Int size;
  std::vector<JobPathGrid>* path = nullptr;
  // Working memory reused between searches; a search without one uses its own.
  PathSearchScratch* scratch = nullptr;

  void Execute();

  // Direction from a to b by the signs of the coordinate differences.
  static DirectionType DirectionOf(const engine::Vector2Int& a, const engine::Vector2Int& b);
};

}  // namespace Utility
