// PointDown over every small grid: a walk exists exactly when start and target are connected by
// the grid's moves (diagonal steps pass between two blocked cells touching at a corner), and every
// path the jump search finds on its own is kept as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/WorldTest.h"
#include "utility/pathfinding/JPSJob.h"
#include "utility/pathfinding/PathFinder.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector2Int;
using Utility::ELayer;
using Utility::JobPathGrid;
using Utility::LayerHandle;
using Utility::PathFinder;
using Utility::TilemapSettings;

class PathFinderCornerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    panel = GameObject::Create("panel")->transform();
    walker = GameObject::Create("walker", panel)->transform();
    flat = std::make_shared<TilemapSettings>();
    flat->Densities = {1, 1, 1};
    flat->Rotate = {0, 0, 0};
    flat->CellSize = {1, 1, 1};
  }
  void Bake(int w, int h) {
    finder = std::make_unique<PathFinder>();
    finder->Bake(flat, ELayer::area, {w, h}, {0, 0}, std::vector<LayerHandle*>{}, panel);
    finder->Join(walker);
    width = w;
    height = h;
  }
  // Bit (y * width + x) set: the cell is blocked.
  void Block(unsigned mask) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        JobPathGrid cell;
        finder->jobGridMap.TryGetValue({x, y}, cell);
        cell.Walkable = !(mask >> (y * width + x) & 1u);
        finder->jobGridMap.Set({x, y}, cell);
      }
  }
  bool Walkable(unsigned mask, int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && !(mask >> (y * width + x) & 1u);
  }
  // Reachable over the eight moves, whatever lies beside a diagonal step.
  bool Connected(unsigned mask, Vector2Int s, Vector2Int t) const {
    std::vector<bool> seen(static_cast<size_t>(width * height));
    std::queue<Vector2Int> open;
    open.push(s);
    seen[static_cast<size_t>(s.y * width + s.x)] = true;
    while (!open.empty()) {
      Vector2Int c = open.front();
      open.pop();
      if (c == t) return true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          Vector2Int n(c.x + dx, c.y + dy);
          if (!Walkable(mask, n.x, n.y) || seen[static_cast<size_t>(n.y * width + n.x)]) continue;
          seen[static_cast<size_t>(n.y * width + n.x)] = true;
          open.push(n);
        }
    }
    return false;
  }
  std::vector<JobPathGrid> JumpSearch(Vector2Int s, Vector2Int t) {
    std::vector<JobPathGrid> path;
    Utility::PathSearchScratch scratch;
    Utility::JPSJob job;
    job.gridMap = &finder->jobGridMap;
    job.startGrid = s;
    job.endGrid = t;
    job.size = {width, height};
    job.path = &path;
    job.scratch = &scratch;
    job.Execute();
    return path;
  }
  // The walk PointDown starts from cell s to cell t; empty when it found none.
  std::vector<Vector2> Walk(Vector2Int s, Vector2Int t) {
    const Vector2 from = finder->Grids(s.x, s.y)->position;
    walker->SetLocalPosition({from.x, from.y, 0});
    finder->PointDown(walker, from, finder->Grids(t.x, t.y)->position, 1.0f, nullptr, nullptr, nullptr);
    Utility::Agent2D* agent = finder->AgentOf(walker);
    return agent && agent->Ready ? agent->Path : std::vector<Vector2>{};
  }

  struct Tally {
    int connected = 0;
    int missedByJumpSearch = 0;
  };
  // Every blocked-cell pattern of a w x h grid, every ordered pair of distinct walkable cells.
  Tally CheckAllGrids(int w, int h) {
    Bake(w, h);
    Tally tally;
    for (unsigned mask = 0; mask < (1u << (w * h)); ++mask) {
      Block(mask);
      for (int s = 0; s < w * h; ++s)
        for (int t = 0; t < w * h; ++t) {
          const Vector2Int sc(s % w, s / w), tc(t % w, t / w);
          if (s == t || !Walkable(mask, sc.x, sc.y) || !Walkable(mask, tc.x, tc.y)) continue;
          const bool connected = Connected(mask, sc, tc);
          const std::vector<JobPathGrid> jump = JumpSearch(sc, tc);
          const std::vector<Vector2> walk = Walk(sc, tc);
          const std::string where = "grid " + std::to_string(w) + "x" + std::to_string(h) + " mask " +
                                    std::to_string(mask) + " from " + std::to_string(s) + " to " + std::to_string(t);
          EXPECT_EQ(!walk.empty(), connected) << where;
          if (connected) ++tally.connected;
          if (connected && jump.empty()) ++tally.missedByJumpSearch;
          if (!jump.empty()) {
            // The jump search's own path, start first, is the walk unchanged.
            std::vector<Vector2> expected{finder->Grids(sc.x, sc.y)->position};
            for (auto it = jump.rbegin(); it != jump.rend(); ++it) expected.push_back(it->Position);
            EXPECT_EQ(walk, expected) << where;
          }
          for (const Vector2& p : walk) EXPECT_TRUE(finder->FindCell(finder->ToGrid(p))) << where;
          if (!walk.empty()) {
            EXPECT_EQ(walk.back(), finder->Grids(tc.x, tc.y)->position) << where;
          }
        }
    }
    return tally;
  }

  Transform* panel = nullptr;
  Transform* walker = nullptr;
  std::shared_ptr<TilemapSettings> flat;
  std::unique_ptr<PathFinder> finder;
  int width = 0;
  int height = 0;
};

TEST_F(PathFinderCornerTest, ADiagonalPassageBetweenTwoCornersIsWalked) {
  // #..      row 1
  // T#S      row 0
  Bake(3, 2);
  Block(1u << 1 | 1u << 3);
  EXPECT_TRUE(JumpSearch({2, 0}, {0, 0}).empty()) << "the jump search alone misses it";
  const std::vector<Vector2> walk = Walk({2, 0}, {0, 0});
  ASSERT_EQ(walk.size(), 3u);
  EXPECT_EQ(walk[1], finder->Grids(1, 1)->position);
  EXPECT_EQ(walk[2], finder->Grids(0, 0)->position);
}

TEST_F(PathFinderCornerTest, EveryConnectedPairOfEverySmallGridGetsAWalk) {
  const Tally t33 = CheckAllGrids(3, 3);
  EXPECT_EQ(t33.connected, 8400);
  EXPECT_EQ(t33.missedByJumpSearch, 612);
  for (auto [w, h] : {std::pair{3, 2}, std::pair{2, 3}, std::pair{4, 2}}) {
    const Tally t = CheckAllGrids(w, h);
    EXPECT_GT(t.connected, 0) << w << "x" << h;
  }
}

}  // namespace
