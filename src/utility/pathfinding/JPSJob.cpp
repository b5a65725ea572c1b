/*
 * Finds a way across the grid by following straight and diagonal lines and queuing just the cells
 * where the route may have to turn. Run pops the cheapest open cell and scans each direction
 * recorded for it; Scan walks a line, and StepTest decides at each cell whether to go on or to
 * open it. The jump tests report through `dirs` which directions are worth scanning from there.
 * Parents link the opened cells, so the finished route is read from the target backwards.
 */
#include "utility/pathfinding/JPSJob.h"

#include <algorithm>
#include <cstdlib>

namespace Utility {
namespace {

// `dir` is one bit of a cell's direction mask and (dx, dy) the matching unit move, with y growing
// towards Top.
struct Step {
  JPSJob::DirectionType dir;
  int32_t dx;
  int32_t dy;
};

// Scan order of the directions of an expanded cell.
constexpr Step kScanOrder[] = {
    {JPSJob::Top, 0, 1},          {JPSJob::Right, 1, 0},       {JPSJob::Left, -1, 0},
    {JPSJob::Bottom, 0, -1},      {JPSJob::TopRight, 1, 1},    {JPSJob::TopLeft, -1, 1},
    {JPSJob::BottomRight, 1, -1}, {JPSJob::BottomLeft, -1, -1},
};

class JumpSearch {
 public:
  JumpSearch(const JPSJob& job, PathSearchScratch& s) : job_(job), map_(*job.gridMap), s_(s) {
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
    // There is no arrival direction at the start, so it scans all eight ways.
    s_.At(current).dirs = JPSJob::All;
    int32_t cx = sx, cy = sy;
    while (!(cx == tx_ && cy == ty_)) {
      s_.At(current).closed = true;
      const uint8_t dirs = s_.At(current).dirs;
      for (const Step& st : kScanOrder) {
        if (dirs & st.dir) Scan(cx, cy, st);
      }
      if (s_.Empty()) return;
      current = s_.PopMin();
      cx = current % map_.Width();
      cy = current / map_.Width();
    }
    // Walk back from the target over the parents; the start has none.
    for (int32_t i = current; s_.Touched(i) && s_.At(i).parent >= 0; i = s_.At(i).parent) {
      job_.path->push_back(map_.At(i % map_.Width(), i / map_.Width()));
    }
  }

 private:
  bool InGrid(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  bool Walkable(int32_t x, int32_t y) const { return map_.WalkableAt(x, y); }
  bool Blocked(int32_t x, int32_t y) const { return !map_.WalkableAt(x, y); }
  int32_t Idx(int32_t x, int32_t y) const { return static_cast<int32_t>(map_.Index(x, y)); }
  bool IsTarget(int32_t x, int32_t y) const { return x == tx_ && y == ty_; }

  void Scan(int32_t fx, int32_t fy, const Step& st) {
    int32_t px = fx, py = fy;
    for (;;) {
      // This matters for the first pass alone, where a blocked start cell ends each scan; later
      // cells were checked before the move.
      if (Blocked(px, py)) return;
      const int32_t nx = px + st.dx, ny = py + st.dy;
      // A diagonal step checks just the cell it lands on, not the two it passes between.
      if (!InGrid(nx, ny) || Blocked(nx, ny) || s_.IsClosed(Idx(nx, ny))) return;
      if (!StepTest(fx, fy, nx, ny, st)) return;
      px = nx;
      py = ny;
    }
  }

  // True while the scan goes on.
  bool StepTest(int32_t fx, int32_t fy, int32_t nx, int32_t ny, const Step& st) {
    uint8_t dirs = st.dir;
    const bool diagonal = st.dx != 0 && st.dy != 0;
    const bool jump = diagonal ? DiagonalJump(nx, ny, st, dirs) : StraightJump(nx, ny, st.dx, st.dy, dirs);
    if (!jump) return true;

    const int32_t f = Idx(fx, fy);
    const int32_t n = Idx(nx, ny);
    // The start is never marked opened, so its cost counts as 0.
    const int32_t gf = s_.Touched(f) && s_.At(f).opened ? s_.At(f).g : 0;
    // Three diagonal cells cost 42 and three straight ones 30.
    const int32_t cost = diagonal ? 14 * std::abs(nx - fx) : 10 * (st.dx != 0 ? std::abs(nx - fx) : std::abs(ny - fy));
    if (s_.IsOpen(n)) {
      auto& c = s_.At(n);
      const int32_t g = cost + gf;
      const int32_t old = c.opened ? c.g : 0;
      if (g < old) {
        const int32_t p = c.parent;
        const engine::Vector2Int from = p >= 0 ? engine::Vector2Int(p % map_.Width(), p / map_.Width()) : engine::Vector2Int(0, 0);
        const uint8_t back = JPSJob::DirectionOf(from, engine::Vector2Int(nx, ny));
        // The bit of the old arrival direction is taken out and the rest kept. With old dirs Right
        // | BottomRight (136) and a cheaper arrival with Left | BottomLeft (66), 136 ^ 8 = 128 and
        // 66 | 128 = 194.
        c.dirs = static_cast<uint8_t>(dirs | (c.dirs ^ back));
        c.parent = f;
        c.g = g;
        c.w = g + c.h;
        s_.Rerank(n);
      }
      // The line ends at an open cell even when its cost was not improved, because the search goes
      // on from that cell once it is popped.
      return false;
    }
    auto& c = s_.At(n);
    c.parent = f;
    c.g = gf + cost;
    // Counts a diagonal as two straight steps: 3 and 3 away gives 60.
    c.h = 10 * (std::abs(tx_ - nx) + std::abs(ty_ - ny));
    c.w = c.g + c.h;
    c.opened = true;
    c.dirs = dirs;
    s_.Open(n);
    return false;
  }

  // Straight move: a jump point when it is the target, or when the cell ahead is walkable and a
  // blocked side cell has a walkable cell beyond it (a forced neighbour).
  bool StraightJump(int32_t x, int32_t y, int32_t dx, int32_t dy, uint8_t& dirs) const {
    if (IsTarget(x, y)) return true;
    const int32_t ax = x + dx, ay = y + dy;
    if (!InGrid(ax, ay) || Blocked(ax, ay)) return false;
    bool jump = false;
    if (dy != 0) {
      // Sides are left (x-1) then right (x+1).
      const uint8_t leftBit = dy > 0 ? JPSJob::TopLeft : JPSJob::BottomLeft;
      const uint8_t rightBit = dy > 0 ? JPSJob::TopRight : JPSJob::BottomRight;
      // ay is known to be in the window from the test above, so checking x - 1 is enough for both
      // side cells.
      if (InGrid(x - 1, y) && Blocked(x - 1, y) && Walkable(x - 1, ay)) {
        dirs |= leftBit;
        jump = true;
      }
      if (InGrid(x + 1, y) && Blocked(x + 1, y) && Walkable(x + 1, ay)) {
        dirs |= rightBit;
        jump = true;
      }
    } else {
      // Sides are above (y+1) then below (y-1).
      const uint8_t topBit = dx > 0 ? JPSJob::TopRight : JPSJob::TopLeft;
      const uint8_t bottomBit = dx > 0 ? JPSJob::BottomRight : JPSJob::BottomLeft;
      // Moving right at (4, 2) with (4, 3) blocked and (5, 3) walkable adds TopRight.
      if (InGrid(x, y + 1) && Blocked(x, y + 1) && Walkable(ax, y + 1)) {
        dirs |= topBit;
        jump = true;
      }
      if (InGrid(x, y - 1) && Blocked(x, y - 1) && Walkable(ax, y - 1)) {
        dirs |= bottomBit;
        jump = true;
      }
    }
    return jump;
  }

  bool DiagonalJump(int32_t x, int32_t y, const Step& st, uint8_t& dirs) const {
    if (IsTarget(x, y)) return true;
    const uint8_t vBit = st.dy > 0 ? JPSJob::Top : JPSJob::Bottom;
    const uint8_t wBit = st.dx > 0 ? JPSJob::Right : JPSJob::Left;
    // Both results are computed before they are combined, because each call may add its own bits
    // to `dirs`.
    const bool v = StraightJump(x, y, 0, st.dy, dirs);
    const bool w = StraightJump(x, y, st.dx, 0, dirs);
    bool jump = v || w;
    if (!jump) jump = WalkFinds(x, y, 0, st.dy) || WalkFinds(x, y, st.dx, 0);
    // The straight parts of the diagonal are scanned from here too: TopRight gets Top and Right,
    // 32 | 1 | 8 = 41.
    if (jump) dirs |= static_cast<uint8_t>(vBit | wBit);
    return jump;
  }

  // Walks straight from the cell next to (x, y) over walkable cells until one is a jump point.
  bool WalkFinds(int32_t x, int32_t y, int32_t dx, int32_t dy) const {
    // These bits are dropped, since the cell found is not opened here; a later straight scan from
    // the diagonal cell can reach it.
    uint8_t scratch = 0;
    for (int32_t cx = x + dx, cy = y + dy; InGrid(cx, cy) && Walkable(cx, cy); cx += dx, cy += dy) {
      if (StraightJump(cx, cy, dx, dy, scratch)) return true;
    }
    return false;
  }

  const JPSJob& job_;
  const JobGridMap& map_;
  PathSearchScratch& s_;
  int32_t w_ = 0, h_ = 0, tx_ = 0, ty_ = 0;
};

}  // namespace

JPSJob::DirectionType JPSJob::DirectionOf(const engine::Vector2Int& a, const engine::Vector2Int& b) {
  const int32_t dx = b.x - a.x, dy = b.y - a.y;
  if (dx > 0) return dy > 0 ? TopRight : (dy == 0 ? Right : BottomRight);
  if (dx < 0) return dy > 0 ? TopLeft : (dy == 0 ? Left : BottomLeft);
  return dy > 0 ? Top : (dy < 0 ? Bottom : None);
}

void JPSJob::Execute() {
  if (!gridMap || !path || !gridMap->IsCreated()) return;
  PathSearchScratch local;
  JumpSearch search(*this, scratch ? *scratch : local);
  search.Run();
}

}  // namespace Utility
