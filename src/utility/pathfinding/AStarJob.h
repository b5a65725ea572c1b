#pragma once
// Best-first search on a baked grid. In its nearest mode it finds the walkable cell closest to a
// (blocked) start cell: `path` gets exactly that one cell, or stays empty when no walkable cell is
// reachable. In general mode it searches from start to target with the same output form as
// JPSJob. Cells are ranked by their distance to the target plus the last step's cost, not by the
// cost of the whole way.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "utility/pathfinding/JobPathGrid.h"
#include "utility/pathfinding/PathSearchScratch.h"

namespace Utility {

struct AStarJob {
  const JobGridMap* gridMap = nullptr;
  engine::Vector2Int startGrid;
  engine::Vector2Int endGrid;
  engine::Vector2Int size;
  std::vector<JobPathGrid>* path = nullptr;
  bool findNearest = false;
  PathSearchScratch* scratch = nullptr;

  void Execute();
};

}  // namespace Utility
