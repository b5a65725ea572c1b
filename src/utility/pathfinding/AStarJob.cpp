/*
 * Searches a grid cell by cell, expanding the open cell with the lowest rank next. Execute checks
 * the inputs and hands them to a search object, which works in the caller's scratch memory or in a
 * local one. Results are appended to `path`, which is not cleared here, and a search that runs out
 * of open cells leaves it as it was.
 */
#include "utility/pathfinding/AStarJob.h"

#include <algorithm>
#include <cmath>

namespace Utility {
namespace {

class AStarSearch {
 public:
  AStarSearch(const AStarJob& job, PathSearchScratch& s) : job_(job), map_(*job.gridMap), s_(s) {
    // The window may be smaller than the map, but cell indexes use the map's full width: at width
    // 10, index 23 is (3, 2).
    w_ = std::min(job.size.x, map_.Width());
    h_ = std::min(job.size.y, map_.Height());
    tx_ = job.endGrid.x;
    ty_ = job.endGrid.y;
  }

  void Run() {
    const int32_t sx = job_.startGrid.x, sy = job_.startGrid.y;
    if (!InGrid(sx, sy)) return;
    s_.Begin(static_cast<size_t>(map_.Width()) * static_cast<size_t>(map_.Height()));
    int32_t current = Idx(sx, sy);
    s_.At(current).w = 0;
    s_.At(current).opened = true;
    s_.Open(current);
    if (s_.PopMin() != current) return;  // the start is taken at once
    if (job_.findNearest && map_.WalkableAt(sx, sy)) {
      job_.path->push_back(map_.At(sx, sy));
      return;
    }
    for (;;) {
      const int32_t cx = current % map_.Width(), cy = current / map_.Width();
      if (!job_.findNearest && cx == tx_ && cy == ty_) {
        // The target and its parents; the start has none.
        for (int32_t i = current; s_.At(i).parent >= 0; i = s_.At(i).parent) {
          job_.path->push_back(map_.At(i % map_.Width(), i / map_.Width()));
        }
        return;
      }
      Expand(cx, cy);
      if (s_.Empty()) return;
      current = s_.PopMin();
      if (job_.findNearest) {
        const int32_t nx = current % map_.Width(), ny = current / map_.Width();
        // Blocked cells are expanded too in this mode, so the first walkable cell to leave the
        // queue is the answer.
        if (map_.WalkableAt(nx, ny)) {
          job_.path->push_back(map_.At(nx, ny));
          return;
        }
      }
    }
  }

 private:
  bool InGrid(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  int32_t Idx(int32_t x, int32_t y) const { return static_cast<int32_t>(map_.Index(x, y)); }

  void Expand(int32_t x, int32_t y) {
    // Straight steps cost 9, 10 or 11 depending on which side the target lies; diagonal steps cost
    // 14.
    const int32_t dx = x < tx_ ? 1 : (x > tx_ ? -1 : 0);
    const int32_t dy = y < ty_ ? 1 : (y > ty_ ? -1 : 0);
    const int32_t c = Idx(x, y);
    Offer(c, x - 1, y + 1, 14);
    Offer(c, x - 1, y, 10 + dx);
    Offer(c, x - 1, y - 1, 14);
    Offer(c, x, y + 1, 10 + dy);
    Offer(c, x, y - 1, 10 + dy);
    Offer(c, x + 1, y + 1, 14);
    Offer(c, x + 1, y, 10 + dx);
    Offer(c, x + 1, y - 1, 14);
    s_.At(c).closed = true;
  }

  void Offer(int32_t from, int32_t x, int32_t y, int32_t stepCost) {
    if (!InGrid(x, y)) return;
    const int32_t n = Idx(x, y);
    if (s_.IsClosed(n)) return;
    if (!job_.findNearest && !map_.WalkableAt(x, y)) return;
    auto& cell = s_.At(n);
    // A cell that is already open takes the latest rank, even a higher one, but keeps its first
    // parent.
    cell.w = Rank(x, y, stepCost);
    cell.opened = true;
    if (cell.open) {
      s_.Rerank(n);
      return;
    }
    cell.parent = from;
    s_.Open(n);
  }

  // For a cell 3 and 4 away from the target and a step cost of 14, this is 10 * 5 + 14 = 64.
  int32_t Rank(int32_t x, int32_t y, int32_t stepCost) const {
    const float ddx = static_cast<float>(x - tx_);
    const float ddy = static_cast<float>(y - ty_);
    const float dist = static_cast<float>(std::sqrt(static_cast<double>(ddx * ddx + ddy * ddy)));
    // Truncation toward zero of a small positive value.
    return static_cast<int32_t>(10.0f * dist + static_cast<float>(stepCost));
  }

  const AStarJob& job_;
  const JobGridMap& map_;
  PathSearchScratch& s_;
  int32_t w_ = 0, h_ = 0, tx_ = 0, ty_ = 0;
};

}  // namespace

void AStarJob::Execute() {
  if (!gridMap || !path || !gridMap->IsCreated()) return;
  PathSearchScratch local;
  AStarSearch search(*this, scratch ? *scratch : local);
  search.Run();
}

}  // namespace Utility
