/*
 * Checks JPSJob and AStarJob against hand-traced grids and against ListSearch, a slow reference
 * that keeps its open and closed cells in plain vectors. Text grids go through MapFrom into a
 * JobGridMap; RunJps or RunAStar then fills in a job, executes it and reduces the result to cell
 * positions. The comparison with ListSearch is exact, so both sides must visit neighbours and
 * break ties in the same order, even where another path would be just as good. PathSearchScratch,
 * which jobs can share between runs, is tested on its own and by reuse across the random grids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/WorldTest.h"
#include "utility/pathfinding/AStarJob.h"
#include "utility/pathfinding/JPSJob.h"

namespace {

using engine::Vector2Int;
using Utility::AStarJob;
using Utility::JobGridMap;
using Utility::JobPathGrid;
using Utility::JPSJob;

struct Less {
  bool operator()(const Vector2Int& a, const Vector2Int& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

// A grid drawn as text, top row first: '#' blocked, anything else walkable.
JobGridMap MapFrom(const std::vector<std::string>& rows) {
  JobGridMap map;
  const int32_t h = static_cast<int32_t>(rows.size());
  const int32_t w = static_cast<int32_t>(rows[0].size());
  map.Create(w, h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      // The text starts with the top row but y grows upwards, so the row index is flipped: with
      // three rows, y = 0 reads rows[2]. The width comes from rows[0], so there must be at least
      // one row and none shorter than the first.
      const bool walk = rows[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)] != '#';
      map.Set({x, y}, JobPathGrid{{x, y}, walk, {x * 1.0f, y * 1.0f}});
    }
  }
  return map;
}

std::vector<Vector2Int> Cells(const std::vector<JobPathGrid>& path) {
  std::vector<Vector2Int> out;
  for (const auto& p : path) out.push_back(p.Pos);
  return out;
}

// Gives the jump points with the target first and the start left out. An empty result means either
// no path or a start equal to the target.
std::vector<Vector2Int> RunJps(const JobGridMap& map, Vector2Int s, Vector2Int t, Utility::PathSearchScratch* scratch = nullptr) {
  std::vector<JobPathGrid> path;
  JPSJob job;
  job.gridMap = &map;
  job.startGrid = s;
  job.endGrid = t;
  job.size = {map.Width(), map.Height()};
  job.path = &path;
  job.scratch = scratch;
  job.Execute();
  return Cells(path);
}

std::vector<Vector2Int> RunAStar(const JobGridMap& map, Vector2Int s, Vector2Int t, bool nearest,
                                 Utility::PathSearchScratch* scratch = nullptr) {
  std::vector<JobPathGrid> path;
  AStarJob job;
  job.gridMap = &map;
  job.startGrid = s;
  job.endGrid = t;
  job.size = {map.Width(), map.Height()};
  job.path = &path;
  job.findNearest = nearest;
  job.scratch = scratch;
  job.Execute();
  return Cells(path);
}

// ---------------------------------------------------------------------------------------------
// The searches written out step by step with linear open and closed lists, as the plain
// description of them reads. The production searches must give the same results.
// ---------------------------------------------------------------------------------------------
class ListSearch {
 public:
  // The map is held by reference and must outlive the object. The lists and maps are not reset
  // between calls, so each object serves one search.
  ListSearch(const JobGridMap& map, Vector2Int start, Vector2Int end) : map_(map), start_(start), end_(end) {
    size_ = {map.Width(), map.Height()};
  }

  std::vector<Vector2Int> Jps() {
    dirTypeMap_[start_] = JPSJob::All;
    Vector2Int current = start_;
    // The target ends the search when it is taken from the open list, not when it is first found,
    // so a cheaper link found while it waits can still replace its parent.
    while (!(current == end_)) {
      closeGrid_.push_back(current);
      const int bits = dirTypeMap_[current];
      // Straight scans run before diagonal ones. This order decides which jump points are opened
      // first, and BestIndex settles equal weights by that.
      const JPSJob::DirectionType order[] = {JPSJob::Top,      JPSJob::Right,   JPSJob::Left,        JPSJob::Bottom,
                                             JPSJob::TopRight, JPSJob::TopLeft, JPSJob::BottomRight, JPSJob::BottomLeft};
      for (auto d : order) {
        if (bits & d) Scan(current, d);
      }
      if (openGrid_.empty()) return {};
      const size_t best = BestIndex();
      current = openGrid_[best];
      openGrid_.erase(openGrid_.begin() + static_cast<long>(best));
    }
    std::vector<Vector2Int> path;
    // The start is closed before the first scan, so it never gets a parent and the walk back stops
    // there without adding it.
    for (Vector2Int c = end_; parentMap_.count(c); c = parentMap_[c]) path.push_back(c);
    return path;
  }

  // In nearest mode blocked cells are opened too, so the search spreads through walls until it
  // takes a walkable cell. Otherwise it runs to end_ and follows the parents back.
  std::vector<Vector2Int> AStar(bool nearest) {
    openGrid_ = {start_};
    weights_[start_] = 0;
    Vector2Int current = start_;
    size_t taken = 0;
    if (nearest) {
      if (Walk(start_)) return {start_};
      for (;;) {
        Expand(current, nearest);
        // Expand only appends to openGrid_, so the index in taken still points at the current
        // cell.
        openGrid_.erase(openGrid_.begin() + static_cast<long>(taken));
        if (openGrid_.empty()) return {};
        taken = BestIndex();
        current = openGrid_[taken];
        if (Walk(current)) return {current};
      }
    }
    for (;;) {
      if (current == end_) {
        std::vector<Vector2Int> path;
        for (Vector2Int c = end_; parentMap_.count(c); c = parentMap_[c]) path.push_back(c);
        return path;
      }
      Expand(current, nearest);
      openGrid_.erase(openGrid_.begin() + static_cast<long>(taken));
      if (openGrid_.empty()) return {};
      taken = BestIndex();
      current = openGrid_[taken];
    }
  }

 private:
  static bool Has(const std::vector<Vector2Int>& list, Vector2Int c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  }
  bool InGrid(Vector2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < size_.x && c.y < size_.y; }
  bool Walk(Vector2Int c) const {
    JobPathGrid g;
    return map_.TryGetValue(c, g) && g.Walkable;
  }
  // Reads 0 for a missing key without inserting it. The start has no weightsG_ entry, so its cost
  // so far is 0.
  int Get(std::map<Vector2Int, int, Less>& m, Vector2Int c) { return m.count(c) ? m[c] : 0; }

  // The strict comparison keeps the earliest of equal weights, which is the cell opened first,
  // even if its weight was changed later.
  size_t BestIndex() {
    size_t best = 0;
    for (size_t i = 1; i < openGrid_.size(); ++i) {
      if (weights_[openGrid_[i]] < weights_[openGrid_[best]]) best = i;
    }
    return best;
  }
  static Vector2Int StepOf(JPSJob::DirectionType d) {
    switch (d) {
      case JPSJob::Top: return {0, 1};
      case JPSJob::Bottom: return {0, -1};
      case JPSJob::Right: return {1, 0};
      case JPSJob::Left: return {-1, 0};
      case JPSJob::TopRight: return {1, 1};
      case JPSJob::TopLeft: return {-1, 1};
      case JPSJob::BottomRight: return {1, -1};
      case JPSJob::BottomLeft: return {-1, -1};
      default: return {0, 0};
    }
  }
  static bool Diagonal(JPSJob::DirectionType d) {
    return d == JPSJob::TopRight || d == JPSJob::TopLeft || d == JPSJob::BottomRight || d == JPSJob::BottomLeft;
  }

  // Walks from f in one direction until a wall, the grid edge, a closed cell or a jump point stops
  // it. Only the cell stepped onto is tested, not those beside a diagonal step. Testing p as well
  // makes a blocked start yield nothing.
  void Scan(Vector2Int f, JPSJob::DirectionType d) {
    Vector2Int p = f;
    const Vector2Int step = StepOf(d);
    for (;;) {
      if (!Walk(p)) return;
      Vector2Int n{p.x + step.x, p.y + step.y};
      if (!InGrid(n) || !Walk(n) || Has(closeGrid_, n)) return;
      if (!StepTest(f, n, d)) return;
      p = n;
    }
  }

  // Returns true to keep scanning and false once n is a jump point, whether or not the new route
  // to it is better. A jump point already open is relinked only when the new cost is strictly
  // lower.
  bool StepTest(Vector2Int f, Vector2Int n, JPSJob::DirectionType d) {
    int dirs = d;
    const bool jump = Diagonal(d) ? DiagonalTest(d, n, dirs) : StraightTest(d, n, dirs);
    if (!jump) return true;
    // A diagonal step costs 14 and a straight one 10, so (0,0) to (2,2) is 28 and (0,0) to (4,0)
    // is 40.
    const int cost = Diagonal(d) ? 14 * std::abs(n.x - f.x) : 10 * (StepOf(d).x != 0 ? std::abs(n.x - f.x) : std::abs(n.y - f.y));
    if (Has(openGrid_, n)) {
      const int g = cost + Get(weightsG_, f);
      if (g < Get(weightsG_, n)) {
        // The XOR flips the bit of the old parent's link in the stored directions, and the other
        // bits carry over beside the new ones. It needs the old parent, so it must run before
        // parentMap_[n] is overwritten.
        dirTypeMap_[n] = dirs | (dirTypeMap_[n] ^ JPSJob::DirectionOf(parentMap_[n], n));
        parentMap_[n] = f;
        weightsG_[n] = g;
        weights_[n] = g + Get(weightsH_, n);
      }
    } else {
      parentMap_[n] = f;
      const int g = Get(weightsG_, f) + cost;
      // Ten times the Manhattan distance: from (1,2) to a target at (3,0) it is 40. It depends on
      // n alone, so a relink reuses the stored value.
      const int h = 10 * (std::abs(n.x - end_.x) + std::abs(n.y - end_.y));
      weightsG_[n] = g;
      weightsH_[n] = h;
      weights_[n] = g + h;
      dirTypeMap_[n] = dirs;
      openGrid_.push_back(n);
    }
    return false;
  }

  // True if n is the target or has a forced neighbour, whose direction bit is added to dirs.
  // Moving right at (1,0), with (1,1) blocked and both (2,0) and (2,1) open, adds TopRight.
  bool StraightTest(JPSJob::DirectionType d, Vector2Int n, int& dirs) {
    if (n == end_) return true;
    const int x = n.x, y = n.y;
    struct Side {
      Vector2Int blocked, open;
      int bit;
    };
    Vector2Int ahead;
    Side s1{}, s2{};
    switch (d) {
      case JPSJob::Top:
        ahead = {x, y + 1};
        s1 = {{x - 1, y}, {x - 1, y + 1}, JPSJob::TopLeft};
        s2 = {{x + 1, y}, {x + 1, y + 1}, JPSJob::TopRight};
        break;
      case JPSJob::Bottom:
        ahead = {x, y - 1};
        s1 = {{x - 1, y}, {x - 1, y - 1}, JPSJob::BottomLeft};
        s2 = {{x + 1, y}, {x + 1, y - 1}, JPSJob::BottomRight};
        break;
      case JPSJob::Left:
        ahead = {x - 1, y};
        s1 = {{x, y + 1}, {x - 1, y + 1}, JPSJob::TopLeft};
        s2 = {{x, y - 1}, {x - 1, y - 1}, JPSJob::BottomLeft};
        break;
      default:  // Right
        ahead = {x + 1, y};
        s1 = {{x, y + 1}, {x + 1, y + 1}, JPSJob::TopRight};
        s2 = {{x, y - 1}, {x + 1, y - 1}, JPSJob::BottomRight};
        break;
    }
    // Comes after the target test, so a target with a wall right beyond it still counts.
    if (!InGrid(ahead) || !Walk(ahead)) return false;
    bool jump = false;
    for (const Side& s : {s1, s2}) {
      if (InGrid(s.blocked) && !Walk(s.blocked) && InGrid(s.open) && Walk(s.open)) {
        dirs |= s.bit;
        jump = true;
      }
    }
    return jump;
  }

  // A diagonal cell is a jump point if it is the target, has a forced neighbour for either
  // straight part, or a straight run from it meets a jump point.
  bool DiagonalTest(JPSJob::DirectionType d, Vector2Int n, int& dirs) {
    if (n == end_) return true;
    const auto v = (d == JPSJob::TopRight || d == JPSJob::TopLeft) ? JPSJob::Top : JPSJob::Bottom;
    const auto w = (d == JPSJob::TopRight || d == JPSJob::BottomRight) ? JPSJob::Right : JPSJob::Left;
    // Both tests run before their results are combined, because each may add bits to dirs and a
    // short-circuiting || would skip the second.
    const bool a = StraightTest(v, n, dirs);
    const bool b = StraightTest(w, n, dirs);
    bool jump = a || b;
    if (!jump) {
      bool found = false;
      for (auto part : {v, w}) {
        const Vector2Int step = StepOf(part);
        for (Vector2Int c{n.x + step.x, n.y + step.y}; InGrid(c) && Walk(c); c = {c.x + step.x, c.y + step.y}) {
          // Forced directions found by this probe belong to c, not to n, so they must stay out of
          // dirs.
          int thrownAway = 0;
          if (StraightTest(part, c, thrownAway)) {
            found = true;
            break;
          }
        }
      }
      jump = found;
    }
    // Adding both straight parts makes the expansion of n scan the lines just probed; without them
    // the jump point found there could be missed.
    if (jump) dirs |= v | w;
    return jump;
  }

  // dx is 1, 0 or -1 as the target lies right, level or left. It is added to both horizontal steps
  // alike, making them 11, 10 or 9, and dy does the same for vertical ones. The order of the calls
  // settles ties, so it must match the job's.
  void Expand(Vector2Int c, bool nearest) {
    const int dx = c.x < end_.x ? 1 : (c.x > end_.x ? -1 : 0);
    const int dy = c.y < end_.y ? 1 : (c.y > end_.y ? -1 : 0);
    const int x = c.x, y = c.y;
    Offer(c, {x - 1, y + 1}, 14, nearest);
    Offer(c, {x - 1, y}, 10 + dx, nearest);
    Offer(c, {x - 1, y - 1}, 14, nearest);
    Offer(c, {x, y + 1}, 10 + dy, nearest);
    Offer(c, {x, y - 1}, 10 + dy, nearest);
    Offer(c, {x + 1, y + 1}, 14, nearest);
    Offer(c, {x + 1, y}, 10 + dx, nearest);
    Offer(c, {x + 1, y - 1}, 14, nearest);
    closeGrid_.push_back(c);
  }

  void Offer(Vector2Int c, Vector2Int n, int g, bool nearest) {
    if (!InGrid(n)) return;
    if (Has(closeGrid_, n)) return;
    if (!nearest && !Walk(n)) return;
    const float ddx = static_cast<float>(n.x - end_.x), ddy = static_cast<float>(n.y - end_.y);
    const float dist = std::sqrt(ddx * ddx + ddy * ddy);
    // Ten times the straight-line distance plus the cost of this one step, cut to an int; the cost
    // so far is not included. A diagonal step to a cell diagonal to the target gives 14.14 + 14,
    // so 28. Cells already open are re-ranked too, up or down, but keep their parent and their
    // place in the list.
    weights_[n] = static_cast<int>(10.0f * dist + static_cast<float>(g));
    if (!Has(openGrid_, n)) {
      parentMap_[n] = c;
      openGrid_.push_back(n);
    }
  }

  const JobGridMap& map_;
  Vector2Int start_, end_, size_;
  std::vector<Vector2Int> closeGrid_, openGrid_;
  std::map<Vector2Int, int, Less> weightsG_, weightsH_, weights_, dirTypeMap_;
  std::map<Vector2Int, Vector2Int, Less> parentMap_;
};

}  // namespace

namespace {

class PathSearchTest : public testsupport::WorldTest {};

using Path = std::vector<Vector2Int>;

TEST_F(PathSearchTest, JumpPointsOfHandTracedGrids) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Vector2Int start, target;
    Path expected;
  };
  const Case cases[] = {
      {"same cell", {"...", "..."}, {1, 1}, {1, 1}, {}},
      {"straight corridor", {"....."}, {0, 0}, {4, 0}, {{4, 0}}},
      {"open diagonal", {"...", "...", "..."}, {0, 0}, {2, 2}, {{2, 2}}},
      // The move passes between two blocked cells that touch at a corner.
      {"diagonal squeeze", {"#.", ".#"}, {0, 0}, {1, 1}, {{1, 1}}},
      // (1,0) would be forced by the blocked (1,1), but the cell ahead of it, (2,0), is blocked, so
      // it is no jump point and the way goes over the top.
      {"blocked ahead", {"....", ".#..", "..#."}, {0, 0}, {3, 0}, {{3, 0}, {2, 1}, {1, 2}, {0, 1}}},
      {"walled off", {".#.", ".#.", ".#."}, {0, 0}, {2, 0}, {}},
      {"blocked target", {"..#"}, {0, 0}, {2, 0}, {}},
  };
  for (const auto& c : cases) {
    const JobGridMap map = MapFrom(c.rows);
    EXPECT_EQ(RunJps(map, c.start, c.target), c.expected) << c.name;
    // Holding the reference to the same hand-traced answers means the random comparison rests on
    // more than two searches agreeing with each other.
    EXPECT_EQ(ListSearch(map, c.start, c.target).Jps(), c.expected) << c.name << " (list search)";
  }
}

TEST_F(PathSearchTest, NearestWalkableCellPrefersTheFirstStraightNeighbourOffered) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Path expected;  // from the blocked centre (1, 1)
  };
  // In the second-ring case (1,0), just below the centre, starts at 20, but expanding the blocked
  // left cell raises it to 24. That ties it with (0,0), which was opened earlier and so wins.
  const Case cases[] = {
      {"all around open: left first", {"...", ".#.", "..."}, {{0, 1}}},
      // The left neighbour is taken first; expanding it re-ranks the cells it offers (the top one
      // to 24), so the right neighbour, still at 20, comes next.
      {"left closed: the right one next", {"...", "##.", "#.."}, {{2, 1}}},
      {"only a diagonal open", {"##.", "###", "###"}, {{2, 2}}},
      {"second ring", {"#####", "#####", "##.##", "#####", "....#"}, {{0, 0}}},
      {"nothing walkable", {"###", "###", "###"}, {}},
  };
  for (const auto& c : cases) {
    const JobGridMap map = MapFrom(c.rows);
    const Vector2Int from{1, 1};
    const Path& expected = c.expected;
    EXPECT_EQ(RunAStar(map, from, from, true), expected) << c.name;
    EXPECT_EQ(ListSearch(map, from, from).AStar(true), expected) << c.name << " (list search)";
  }
}

TEST_F(PathSearchTest, EqualRanksGoToTheCellOpenedFirstEvenAfterARerank) {
  Utility::PathSearchScratch s;
  s.Begin(4);
  s.At(0).w = 50;
  s.Open(0);
  s.At(1).w = 40;
  s.Open(1);
  s.At(2).w = 40;
  s.Open(2);
  s.At(0).w = 40;  // lowered later, but opened first
  s.Rerank(0);
  EXPECT_EQ(s.PopMin(), 0);
  EXPECT_EQ(s.PopMin(), 1);
  s.At(2).w = 60;  // raised: the old, lower entry is stale
  s.Rerank(2);
  s.At(3).w = 55;
  s.Open(3);
  // Cell 2 now ranks 60, so cell 3 at 55 must come first; going by the old entry of 40 would pop
  // cell 2.
  EXPECT_EQ(s.PopMin(), 3);
  EXPECT_EQ(s.PopMin(), 2);
  EXPECT_TRUE(s.Empty());
  EXPECT_EQ(s.PopMin(), -1);
}

// Deterministic on every platform: raw generator output only.
class Rng {
 public:
  explicit Rng(uint32_t seed) : gen_(seed) {}
  // The standard fixes the output of std::mt19937 but not that of the library's distributions,
  // hence the plain remainder. n must be above 0, and results run from 0 to n - 1.
  int32_t Below(int32_t n) { return static_cast<int32_t>(gen_() % static_cast<uint32_t>(n)); }

 private:
  std::mt19937 gen_;
};

void ExpectValidPath(const JobGridMap& map, Vector2Int s, Vector2Int t, const Path& jumpPoints, const std::string& where) {
  ASSERT_FALSE(jumpPoints.empty()) << where;
  EXPECT_EQ(jumpPoints.front(), t) << where;
  Path line{s};
  line.insert(line.end(), jumpPoints.rbegin(), jumpPoints.rend());
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const Vector2Int a = line[i], b = line[i + 1];
    const int dx = b.x - a.x, dy = b.y - a.y;
    // A segment must be purely straight or an exact diagonal; a zero-length one fails both halves.
    ASSERT_TRUE((dx == 0) != (dy == 0) || (dx != 0 && std::abs(dx) == std::abs(dy))) << where << " segment " << i;
    const int n = std::max(std::abs(dx), std::abs(dy));
    const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    // Jump points may lie far apart, so every cell between them is tested, ends included: (0,0) to
    // (3,3) tests four.
    for (int k = 0; k <= n; ++k) {
      ASSERT_TRUE(map.WalkableAt(a.x + k * sx, a.y + k * sy)) << where << " blocked cell on segment " << i;
    }
  }
  Path sorted = line;
  std::sort(sorted.begin(), sorted.end(), Less());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << where << " repeats a cell";
}

TEST_F(PathSearchTest, MatchesTheListSearchOnSeededRandomGrids) {
  Utility::PathSearchScratch shared;  // reused across every grid, as a finder does
  int paths = 0, noPath = 0, substituted = 0;
  const int densities[] = {0, 10, 20, 30, 45};
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    Rng rng(seed);
    const int32_t w = 1 + rng.Below(22), h = 1 + rng.Below(22);
    const int density = densities[seed % 5];
    std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
    for (auto& row : rows) {
      for (auto& ch : row) ch = rng.Below(100) < density ? '#' : '.';
    }
    const JobGridMap map = MapFrom(rows);
    for (int q = 0; q < 4; ++q) {
      // Braced initialisers are evaluated left to right, so the draws keep a fixed order and a
      // seed reproduces its queries.
      const Vector2Int a{rng.Below(w), rng.Below(h)}, b{rng.Below(w), rng.Below(h)};
      const std::string where = "seed " + std::to_string(seed) + " query " + std::to_string(q);
      // Nearest-walkable substitution of both ends, then the jump point search between them.
      const Path na = RunAStar(map, a, a, true, &shared);
      const Path nb = RunAStar(map, b, b, true, &shared);
      ASSERT_EQ(na, ListSearch(map, a, a).AStar(true)) << where;
      ASSERT_EQ(nb, ListSearch(map, b, b).AStar(true)) << where;
      // The raw searches, blocked ends included, and the general best-first mode.
      ASSERT_EQ(RunJps(map, a, b, &shared), ListSearch(map, a, b).Jps()) << where;
      ASSERT_EQ(RunAStar(map, a, b, false, &shared), ListSearch(map, a, b).AStar(false)) << where;
      if (na.empty() || nb.empty()) continue;
      if (!(na[0] == a) || !(nb[0] == b)) ++substituted;
      const Path fast = RunJps(map, na[0], nb[0], seed % 2 ? &shared : nullptr);
      ASSERT_EQ(fast, ListSearch(map, na[0], nb[0]).Jps()) << where;
      // Also counts queries whose two ends settled on the same cell, as the path is then empty.
      if (fast.empty()) {
        ++noPath;
      } else {
        ++paths;
        ExpectValidPath(map, na[0], nb[0], fast, where);
      }
    }
  }
  // The sample must exercise every outcome.
  EXPECT_GT(paths, 300);
  EXPECT_GT(noPath, 50);
  EXPECT_GT(substituted, 50);
}

}  // namespace
