/*
 * Covers the path from tile settings to moving, depth-sorted walkers. Bake turns a tile area and
 * obstacle handles into cells, Join registers a walker as an agent, PointDown gives that agent a
 * polyline, and OnUpdate advances it. Cells are laid out in grid space around the middle of the
 * grid, and the view matrix plus a centre offset maps them to panel space. Most walking and
 * obstacle tests use a flat view in which both spaces coincide, so positions can be worked out by
 * hand. Settings parsing and the static depth order of obstacles are checked as well.
 */
#include "utility/pathfinding/PathFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "support/WorldTest.h"
#include "utility/pathfinding/TileTestMono.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using Utility::Agent2D;
using Utility::ELayer;
using Utility::LayerHandle;
using Utility::ObstacleData;
using Utility::PathFinder;
using Utility::PlayerDir;
using Utility::TilemapSettings;

// GoogleTest builds a new fixture for each test, so the finder starts unbaked and a test must call
// Bake before it asks for cells.
class PathFinderTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    panel = GameObject::Create("panel")->transform();
    // Unrotated and unscaled view: panel space is grid space, cells of side 1/sqrt(2).
    flat = std::make_shared<TilemapSettings>();
    // Densities are indexed by layer: area, building, player. A density of 1 makes one cell per
    // tile.
    flat->Densities = {1, 1, 1};
    flat->Rotate = {0, 0, 0};
    flat->CellSize = {1, 1, 1};
  }

  // The position is local to the panel. An entry is a size followed by a centre offset. The render
  // box is not set here; tests that depend on it fill BoundRect themselves.
  LayerHandle* Obstacle(const std::string& name, Vector3 local, std::vector<ObstacleData> entries) {
    auto* go = GameObject::Create(name, panel);
    go->transform()->SetLocalPosition(local);
    auto* h = go->AddComponent<LayerHandle>();
    h->BoundType = Utility::ESortBoundType::custom;
    h->Obstacles = std::move(entries);
    return h;
  }
  // A walker with a custom render box half a unit wide and one unit tall above its feet.
  Transform* Walker(const std::string& name, Vector3 world) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(world);
    auto* h = go->AddComponent<LayerHandle>();
    h->BoundType = Utility::ESortBoundType::custom;
    // The box is relative to the walker's position: at (1, 1) it covers x 0.75 to 1.25 and y 1 to
    // 2, so its bottom edge is the walker's own y.
    h->BoundRect = engine::Rect(-0.25f, 0.0f, 0.5f, 1.0f);
    return go->transform();
  }
  // Needs a baked grid and a cell inside it, because Grids returns null outside and the result is
  // dereferenced unchecked.
  Vector2 Centre(int col, int row) { return finder.Grids(col, row)->position; }

  Transform* panel = nullptr;
  std::shared_ptr<TilemapSettings> flat;
  PathFinder finder;
};

TEST_F(PathFinderTest, TenByEightTilesAtDensityTwoBakeToTwentyBySixteenCells) {
  auto settings = std::make_shared<TilemapSettings>();
  // Three different densities show which one is picked: the area layer uses the first, so 10 x 8
  // tiles become 20 x 16 cells, 320 in all.
  settings->Densities = {2, 3, 1};
  const Vector2 centre(1.5f, -0.5f);
  finder.Bake(settings, ELayer::area, {10, 8}, centre, std::vector<LayerHandle*>{}, panel);
  EXPECT_EQ(finder.width, 20);
  EXPECT_EQ(finder.height, 16);
  EXPECT_EQ(finder.panelSize, Vector2Int(20, 16));
  EXPECT_EQ(finder.jobGridMap.Count(), 320);
  const float s = finder.CellSide();
  EXPECT_FLOAT_EQ(s, 1.0f / (2.0f * std::sqrt(2.0f)));
  // Cell centres in grid space, mapped to panel space through the view and the centre offset.
  for (const Vector2Int cell : {Vector2Int(0, 0), Vector2Int(19, 15), Vector2Int(7, 3)}) {
    // The origin is the middle of the grid: with s about 0.354, cell (0, 0) has its centre at
    // (-9.5 s, -7.5 s), about (-3.36, -2.65).
    const Vector2 o(s * (cell.x + 0.5f - 10.0f), s * (cell.y + 0.5f - 8.0f));
    const Vector2 p = finder.Grids(cell.x, cell.y)->position;
    const Vector2 back = finder.ToGrid(p);
    EXPECT_NEAR(back.x, o.x, 1e-5f);
    EXPECT_NEAR(back.y, o.y, 1e-5f);
    // The job map holds its own record of each cell, which the jump search reads, so it must agree
    // with the cell returned by Grids.
    Utility::JobPathGrid rec;
    ASSERT_TRUE(finder.jobGridMap.TryGetValue(cell, rec));
    EXPECT_EQ(rec.Position, p);
    EXPECT_TRUE(rec.Walkable);
  }
  // The 45 degree view: one tile side (d cells) spans the tile width CellSize.x.
  const Vector2 a = finder.Grids(0, 0)->position, b = finder.Grids(2, 2)->position;
  EXPECT_NEAR(b.x - a.x, 0.0f, 1e-5f);
  EXPECT_NEAR(b.y - a.y, 0.625f, 1e-5f);
  EXPECT_EQ(finder.Grids(20, 0), nullptr);
}

TEST_F(PathFinderTest, CellLookupMatchesTheQuadTreeScanOnEdgesAndCorners) {
  auto settings = std::make_shared<TilemapSettings>();
  settings->Densities = {2};
  finder.Bake(settings, ELayer::area, {5, 4}, {0.3f, 0.2f}, std::vector<LayerHandle*>{}, panel);
  const float s = finder.CellSide();
  int checked = 0;
  // Indices count half cells: even ones fall on cell edges, odd ones on centres. For i = 1 the
  // point is at s * (0.5 - 5), the centre of column 0. A width of 10 and a height of 8 give 25 *
  // 21 = 525 points.
  for (int i = -2; i <= 2 * finder.width + 2; ++i) {
    for (int j = -2; j <= 2 * finder.height + 2; ++j) {
      // Every corner, edge midpoint and centre of the cells (and a ring outside the grid).
      const Vector2 g(s * (i * 0.5f - finder.width / 2.0f), s * (j * 0.5f - finder.height / 2.0f));
      // Pointers are compared, so on a shared edge both lookups must choose the same cell, and
      // outside the grid both must give the same answer.
      EXPECT_EQ(finder.FindCell(g), finder.quadTree->SearchPoint(g)) << i << "," << j;
      ++checked;
    }
  }
  EXPECT_GT(checked, 300);
}

TEST_F(PathFinderTest, ObstaclesBlockOverlappedCellsOnlyAndOnlyTheirFirstTwoEntries) {
  const float s = 1.0f / std::sqrt(2.0f);
  // Exactly the square of cell (4, 4) of an 8 x 8 grid: its edges at x = 0 and y = 0 are those
  // of cells (3, *) and (*, 3), which only touch it.
  auto* exact = Obstacle("exact", {0, 0, 0}, {{{s, s}, {s / 2, s / 2}}});
  // Three entries: a 2 x 2 block (1..2, 1..2) a little inside its edges, one cell (6, 1), and a
  // third that is ignored.
  auto* three = Obstacle("three", {0, 0, 0},
                         {{{2 * s - 0.01f, 2 * s - 0.01f}, {-2 * s, -2 * s}},
                          {{0.1f, 0.1f}, {2.5f * s, -2.5f * s}},
                          {{0.1f, 0.1f}, {-2.5f * s, 2.5f * s}}});
  // Centred on column 3, row 6: x = -0.5 s lies between -s and 0, and y = 2.5 s between 2 s and 3
  // s. With RenderSort off it still has to block that cell.
  auto* hidden = Obstacle("hidden", {0, 0, 0}, {{{0.1f, 0.1f}, {-0.5f * s, 2.5f * s}}});
  hidden->RenderSort = false;
  hidden->BoundRect = engine::Rect(0, 0, 1, 1);
  auto* empty = Obstacle("empty", {0, 0, 0}, {});
  empty->BoundRect = engine::Rect(0, 0, 1, 1);
  exact->BoundRect = three->BoundRect = engine::Rect(-1, -1, 2, 2);

  finder.Bake(flat, ELayer::area, {8, 8}, {0, 0}, std::vector<LayerHandle*>{exact, three, hidden, empty}, panel);
  std::vector<Vector2Int> blocked;
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) {
      Utility::JobPathGrid rec;
      finder.jobGridMap.TryGetValue({c, r}, rec);
      // Walkability is stored twice, in the cell and in the job map, and the two must never
      // disagree, or lookups and searches would see different grids.
      EXPECT_EQ(rec.Walkable, finder.Grids(c, r)->walkable);
      if (!rec.Walkable) blocked.push_back({c, r});
    }
  }
  // Column c spans (c - 4) s to (c - 3) s. The block runs from just above -3 s to just below -s on
  // both axes, hence columns and rows 1 and 2; the entry at (2.5 s, -2.5 s) lands in cell (6, 1).
  for (const Vector2Int cell : {Vector2Int(4, 4), Vector2Int(1, 1), Vector2Int(1, 2), Vector2Int(2, 1),
                                Vector2Int(2, 2), Vector2Int(6, 1), Vector2Int(3, 6)}) {
    EXPECT_FALSE(finder.Grids(cell.x, cell.y)->walkable) << cell.x << "," << cell.y;
  }
  // The first three merely touch the exact square at an edge or corner. Cell (1, 6) is where the
  // ignored third entry would have landed.
  for (const Vector2Int cell : {Vector2Int(3, 4), Vector2Int(4, 3), Vector2Int(3, 3), Vector2Int(0, 0),
                                Vector2Int(3, 2), Vector2Int(1, 6)}) {
    EXPECT_TRUE(finder.Grids(cell.x, cell.y)->walkable) << cell.x << "," << cell.y;
  }
  // Beyond the exact square's far edges (x, y = s) the neighbours' edges are rounded values, so
  // only those three cells may go either way; nothing else is blocked.
  const std::vector<Vector2Int> expected{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 6}, {4, 4}, {6, 1}};
  const std::vector<Vector2Int> rounding{{4, 5}, {5, 4}, {5, 5}};
  for (const Vector2Int cell : blocked) {
    const bool listed = std::find(expected.begin(), expected.end(), cell) != expected.end() ||
                        std::find(rounding.begin(), rounding.end(), cell) != rounding.end();
    EXPECT_TRUE(listed) << cell.x << "," << cell.y;
  }

  // Sorting handles with entries are in the obstacle tree; the hidden one blocks without being
  // there, and its render box is all zero.
  std::vector<Utility::ObstacleBound*> inTree;
  finder.layerTree->SearchArea(Utility::Quad(-100, -100, 100, 100), inTree);
  // Only "exact" and "three" qualify: the hidden handle does not sort and the empty one has no
  // entries.
  EXPECT_EQ(inTree.size(), 2u);
  // All four handles still get a bound, in the order they were passed to Bake, which is what the
  // indices below rely on.
  ASSERT_EQ(finder.ObstacleBounds().size(), 4u);
  const auto& hb = *finder.ObstacleBounds()[2];
  EXPECT_FALSE(hb.Sort);
  // The handle was given a non-zero BoundRect, so the zero box shows that it is not used for a
  // handle that does not sort.
  EXPECT_EQ(hb.RenderBounds.center, Vector3(0, 0, 0));
  EXPECT_EQ(hb.RenderBounds.extents, Vector3(0, 0, 0));
  // Index 1 is "three": of its three entries, two were turned into front rectangles.
  EXPECT_EQ(finder.ObstacleBounds()[1]->FrontRect.size(), 2u);

  // Baking again without the handles unblocks everything.
  finder.Dispose();
  finder.Bake(flat, ELayer::area, {8, 8}, {0, 0}, std::vector<LayerHandle*>{}, panel);
  EXPECT_TRUE(finder.Grids(4, 4)->walkable);
}

TEST_F(PathFinderTest, DepthOfAHandleRoundsHalvesAwayFromZero) {
  struct Case {
    float z, numDigits, expected;
  };
  // With numDigits 1 depths become whole numbers: -1.5 gives -2 and 1.4 gives 1. With 4, the depth
  // 0.25 is already a multiple of a quarter and stays as it is.
  const Case cases[] = {{-0.5f, 1, -1}, {0.5f, 1, 1}, {1.4f, 1, 1}, {-1.5f, 1, -2}, {0.25f, 4, 0.25f}};
  for (const auto& c : cases) {
    auto* h = Obstacle("z", {0, 0, c.z}, {});
    EXPECT_EQ(h->GetBounds(flat->MatrixView(), panel, c.numDigits)->RenderZDepth, c.expected) << c.z;
  }
}

TEST_F(PathFinderTest, ViewMatrixIsComputedOnceAndKept) {
  TilemapSettings s;
  // The first call fixes the matrix, so Rotate and CellSize must hold their final values before
  // it; the fixture fills them in right after creating its settings.
  const engine::Matrix4x4 first = s.MatrixView();
  s.Rotate = {0, 0, 0};
  s.CellSize = {3, 3, 3};
  EXPECT_EQ(s.MatrixView(), first);
  // Rotated first, then scaled: the x axis goes to (cos 45, 0.625 sin 45).
  const Vector3 x = first.MultiplyPoint3x4({1, 0, 0});
  EXPECT_NEAR(x.x, 0.70710677f, 1e-6f);
  EXPECT_NEAR(x.y, 0.625f * 0.70710677f, 1e-6f);
}

TEST_F(PathFinderTest, SettingsAssetReadsKnownFieldsAndReportsWrongTypes) {
  std::string error;
  auto s = TilemapSettings::FromJsonText(
      R"({"Densities":[2,3,1],"CellSize":{"x":2,"y":1.25,"z":1},"SortInterval":"five","Extra":1})", &error);
  // A field of the wrong type does not fail the load: the caller gets settings and an error text
  // together, so the pointer, not the text, tells whether loading worked.
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Densities, (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(s->CellSize, Vector3(2, 1.25f, 1));
  EXPECT_EQ(s->SortInterval, 5);  // wrong type: default kept
  EXPECT_NE(error.find("SortInterval"), std::string::npos);
  EXPECT_EQ(s->DensityOf(ELayer::player), 1);
  // Without a density for the layer the answer is 0, not an access past the end of the list.
  EXPECT_EQ(TilemapSettings().DensityOf(ELayer::building), 0);
  // Text that is not valid JSON, unlike a bad field, yields no settings at all.
  EXPECT_FALSE(TilemapSettings::FromJsonText("{broken", &error));

  // A vector with a bad component keeps its default whole; a flat vector ignores "z".
  s = TilemapSettings::FromJsonText(R"({"Rotate":{"x":10,"z":"up"},"OriginOffSet":{"y":1,"z":"any"}})", &error);
  ASSERT_TRUE(s);
  // x = 10 was readable, but the bad z discards the whole vector, so no mix of new and default
  // components can arise.
  EXPECT_EQ(s->Rotate, Vector3(0, 0, 45));
  // The missing x falls back to 0 and the given y is taken. As this vector has two components, the
  // text in "z" is not even reported.
  EXPECT_EQ(s->OriginOffSet, Vector2(0, 1));
  EXPECT_NE(error.find("Rotate.z"), std::string::npos) << error;
  EXPECT_EQ(error.find("OriginOffSet"), std::string::npos) << error;
}

// --- walking ---

TEST_F(PathFinderTest, WalkOfThreeAndOneUnitsAtSpeedTwoTakesTwoSecondsAndAHair) {
  auto* go = GameObject::Create("walker");
  Agent2D agent(go->transform());
  agent.Path = {{0, 0}, {3, 0}, {3, 1}};
  std::vector<PlayerDir> dirs;
  std::vector<int32_t> ways;
  int completed = 0;
  agent.SetCall([&] { ++completed; }, [&](PlayerDir d) { dirs.push_back(d); }, [&](int32_t i) { ways.push_back(i); });
  agent.DoPath(2.0f);
  // The segments add up to 3 + 1 = 4, and a margin of 0.0001 is added. At speed 2 that lasts
  // 2.00005 s, which is why the walk is still running at exactly 2.0 s.
  EXPECT_FLOAT_EQ(agent.totalDistance, 4.0001f);
  EXPECT_FLOAT_EQ(agent.duration, 2.00005f);

  agent.OnUpdate(1.0f);
  EXPECT_NEAR(go->transform()->localPosition().x, 2.0f, 1e-4f);
  EXPECT_EQ(go->transform()->localPosition().y, 0.0f);
  // After 1.75 s the walker has covered 3.5 units: 3 along the first segment and 0.5 up the
  // second.
  agent.OnUpdate(0.75f);
  EXPECT_NEAR(go->transform()->localPosition().x, 3.0f, 1e-4f);
  EXPECT_NEAR(go->transform()->localPosition().y, 0.5f, 1e-3f);
  agent.OnUpdate(0.25f);  // 2.0 s: not there yet
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(agent.Moving);
  // The elapsed time is now 2.001 s, past the duration, so the walk completes and the agent is
  // idle again.
  agent.OnUpdate(0.001f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(agent.Moving);
  EXPECT_FALSE(agent.Ready);
  // Direction and segment index are reported once per segment entered, not once per frame.
  EXPECT_EQ(dirs, (std::vector<PlayerDir>{PlayerDir::Right, PlayerDir::Up}));
  EXPECT_EQ(ways, (std::vector<int32_t>{0, 1}));
  agent.OnUpdate(1.0f);  // idle: nothing more
  EXPECT_EQ(completed, 1);
}

TEST_F(PathFinderTest, AFrameThatSkipsASegmentReportsOnlyTheOneItLandsOn) {
  auto* go = GameObject::Create("walker");
  Agent2D agent(go->transform());
  // The segments are 1, 1, 10 and 1 long. Five units at speed 1 end 3 units into the third, index
  // 2, so the upward segment in between is passed within a single frame.
  agent.Path = {{0, 0}, {1, 0}, {1, 1}, {11, 1}, {11, 0}};
  std::vector<PlayerDir> dirs;
  agent.SetCall(nullptr, [&](PlayerDir d) { dirs.push_back(d); }, nullptr);
  agent.DoPath(1.0f);
  agent.OnUpdate(5.0f);
  agent.OnUpdate(1.0f);  // same segment: nothing new
  EXPECT_EQ(dirs, (std::vector<PlayerDir>{PlayerDir::Right}));
  EXPECT_EQ(agent.curPathIndex, 2);
  EXPECT_EQ(Utility::FacingOf({-1, 1}), PlayerDir::LeftUp);
  EXPECT_EQ(Utility::FacingOf({1, -1}), PlayerDir::RigthDown);
  EXPECT_EQ(Utility::FacingOf({0, -1}), PlayerDir::Down);
  // No displacement has no facing, so it maps to None instead of an arbitrary direction.
  EXPECT_EQ(Utility::FacingOf({0, 0}), PlayerDir::None);
}

// Adds a baked 8 x 8 grid with a wall that leaves one gap, and a joined walker in cell (1, 1). The
// callbacks collect into the fixture, so results of several walks in one test accumulate.
class PointDownTest : public PathFinderTest {
 protected:
  void SetUp() override {
    PathFinderTest::SetUp();
    // With this side, the wall is 0.2 wide around x = 0.5 s, inside column 4, and runs from 0.05
    // above -4 s to 0.05 below 3 s, covering rows 0 to 6. Row 7 stays open as the way round.
    const float s = 1.0f / std::sqrt(2.0f);
    // A wall of cells (4, 0..6) and one blocked cell (2, 5).
    wall = Obstacle("wall", {0, 0, 0}, {{{0.2f, 7 * s - 0.1f}, {0.5f * s, -0.5f * s}}, {{0.2f, 0.2f}, {-1.5f * s, 1.5f * s}}});
    finder.Bake(flat, ELayer::area, {8, 8}, {0, 0}, std::vector<LayerHandle*>{wall}, panel);
    walker = Walker("walker", {Centre(1, 1).x, Centre(1, 1).y, 0});
    finder.Join(walker);
  }
  // The start is where the walker stands now, so a second call continues from wherever the
  // previous walk has brought it.
  void Walk(Vector2 target) {
    const Vector3 p = walker->localPosition();
    finder.PointDown(
        walker, {p.x, p.y}, target, 1.0f, [this](PlayerDir d) { dirs.push_back(d); }, [this] { ++completed; },
        [this](const std::string& m, Transform* t) {
          errors.push_back(m);
          EXPECT_EQ(t, walker);
        });
  }
  void RunFrames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) finder.OnUpdate(dt);
  }

  LayerHandle* wall = nullptr;
  Transform* walker = nullptr;
  std::vector<PlayerDir> dirs;
  std::vector<std::string> errors;
  int completed = 0;
};

TEST_F(PointDownTest, InsideOneCellTheWalkerGoesStraightToTheExactPoint) {
  // The offset stays within the cell, whose half side is about 0.35, so start and target share a
  // cell and no search result is needed.
  const Vector2 target = Centre(1, 1) + Vector2(0.1f, -0.2f);
  Walk(target);
  Agent2D* agent = finder.AgentOf(walker);
  ASSERT_NE(agent, nullptr);
  ASSERT_EQ(agent->Path.size(), 2u);
  EXPECT_EQ(agent->Path[1], target);
  // The distance is about 0.22, so at speed 1 three frames of 0.1 s would do.
  RunFrames(10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(dirs, (std::vector<PlayerDir>{PlayerDir::RigthDown}));
  // Exact equality holds because arrival puts the walker on the last point itself, without leaving
  // an interpolation remainder.
  EXPECT_EQ(Vector2(walker->localPosition().x, walker->localPosition().y), target);
}

TEST_F(PointDownTest, AcrossTheWallTheWalkEndsAtTheTargetCellCentre) {
  // The offset is meant to be lost: between different cells the path ends at the cell's centre,
  // not at the clicked point.
  const Vector2 target = Centre(6, 1) + Vector2(0.1f, 0.1f);
  Walk(target);
  Agent2D* agent = finder.AgentOf(walker);
  ASSERT_GE(agent->Path.size(), 3u);
  EXPECT_EQ(agent->Path.front(), Centre(1, 1));
  EXPECT_EQ(agent->Path.back(), Centre(6, 1));
  // Around the top of the wall: no point of the polyline lies in a blocked cell.
  for (const Vector2& p : agent->Path) EXPECT_TRUE(finder.FindCell(finder.ToGrid(p))->walkable);
  // 200 frames allow 20 units at speed 1, more than the way up to row 7 and down again takes.
  RunFrames(200);
  EXPECT_EQ(completed, 1);
  // A frame moves 0.1 units while neighbouring cell centres are at least 0.7 apart, so no segment
  // is skipped and each one reports a direction. The path can still be read after arrival.
  EXPECT_EQ(dirs.size(), agent->Path.size() - 1);
}

TEST_F(PointDownTest, BlockedTargetIsReplacedByItsLeftNeighbour) {
  // Cell (2, 5) is the single blocked cell beside the wall. Its left neighbour (1, 5) is free, so
  // the walk goes there and no error is raised.
  Walk(Centre(2, 5));
  Agent2D* agent = finder.AgentOf(walker);
  EXPECT_EQ(agent->Path.back(), Centre(1, 5));
  EXPECT_TRUE(errors.empty());
}

TEST_F(PointDownTest, EndsOffTheGridAreReportedWithTheFinderPrefix) {
  Walk(Centre(2, 2));
  // The way to (2, 2) is one unit long; after 0.3 units the walk is still under way when the bad
  // target comes in.
  RunFrames(3);
  Walk({100, 100});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "[寻路错误] walker错误情况,目标点为空");
  Agent2D* agent = finder.AgentOf(walker);
  EXPECT_FALSE(agent->Moving);
  EXPECT_TRUE(agent->Ready);  // the old walk stays, paused

  // The depth of 3 is there to show that the forced move also resets z to 0.
  walker->SetLocalPosition({-50, 0, 3});
  Walk(Centre(6, 6));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1], "[寻路错误] walker 错误情况,起点为空，直接强制位移");
  EXPECT_EQ(walker->localPosition(), Vector3(Centre(6, 6).x, Centre(6, 6).y, 0));
  RunFrames(5);
  // Nothing had completed before: the first walk was interrupted, so the one call comes from the
  // forced move.
  EXPECT_EQ(completed, 1) << "moved onto the target, the walk has arrived";
  EXPECT_EQ(walker->localPosition(), Vector3(Centre(6, 6).x, Centre(6, 6).y, 0));
}

TEST_F(PointDownTest, UnreachableTargetDropsTheWalkWithoutCallbacks) {
  PathFinder closed;
  const float s = 1.0f / std::sqrt(2.0f);
  // The entry is 8 s tall around y = 0 and so reaches from -4 s to 4 s, the full height of the
  // grid; columns 0 to 3 are cut off from 5 to 7.
  auto* ring = Obstacle("ring", {0, 0, 0}, {{{0.2f, 8 * s}, {0.5f * s, 0}}});  // the whole column 4
  closed.Bake(flat, ELayer::area, {8, 8}, {0, 0}, std::vector<LayerHandle*>{ring}, panel);
  closed.Join(walker);
  const Vector3 p = walker->localPosition();
  closed.PointDown(walker, {p.x, p.y}, closed.Grids(6, 1)->position, 1.0f, nullptr, [this] { ++completed; }, nullptr);
  Agent2D* agent = closed.AgentOf(walker);
  EXPECT_FALSE(agent->Moving);
  // With no path found, Ready is cleared as well, unlike the off-grid target, which only pauses
  // the earlier walk.
  EXPECT_FALSE(agent->Ready);
  // The walker has also joined the fixture's finder, but only this one is updated, so any movement
  // would have to come from here.
  for (int i = 0; i < 50; ++i) closed.OnUpdate(0.1f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(walker->localPosition().x, p.x);
}

TEST_F(PointDownTest, PauseAllAndResumeAllLeaveIdleWalkersIdle) {
  Transform* idle = Walker("idle", {Centre(0, 0).x, Centre(0, 0).y, 0});
  finder.Join(idle);
  Walk(Centre(1, 6));
  finder.PasueAllPlayerTweener(true);
  // Pausing clears Moving and keeps the walk, so the same walk can go on later.
  EXPECT_FALSE(finder.AgentOf(walker)->Moving);
  const Vector3 before = walker->localPosition();
  RunFrames(3);
  EXPECT_EQ(walker->localPosition(), before);
  finder.PasueAllPlayerTweener(false);
  EXPECT_TRUE(finder.AgentOf(walker)->Moving);
  // Resuming must not start an agent that has no walk. An idle agent has Ready unset, a paused one
  // has it set.
  EXPECT_FALSE(finder.AgentOf(idle)->Moving);
  EXPECT_FALSE(finder.AgentOf(idle)->Ready);
}

TEST_F(PointDownTest, LeaveThenJoinInOneFrameKeepsTheAgentButNotItsWalk) {
  Walk(Centre(1, 6));
  Agent2D* agent = finder.AgentOf(walker);
  // Leave drops the walk at once but only marks the agent for removal. Join before the next update
  // cancels the removal, so the pointer taken earlier stays valid.
  finder.Leave(walker);
  finder.Join(walker);
  finder.OnUpdate(0.1f);
  EXPECT_EQ(finder.AgentOf(walker), agent);
  EXPECT_FALSE(agent->Moving);
  EXPECT_FALSE(agent->Ready);
  // Leaving for good drops the agent after the next frame's walker loop.
  finder.Leave(walker);
  // Removal waits until the walker loop has finished, because an agent may leave from inside a
  // callback of that loop.
  EXPECT_NE(finder.AgentOf(walker), nullptr);
  finder.OnUpdate(0.1f);
  EXPECT_EQ(finder.AgentOf(walker), nullptr);
}

TEST_F(PointDownTest, CallbacksMayJoinLeaveAndStartWalksDuringTheFrame) {
  Transform* late = Walker("late", {Centre(0, 0).x, Centre(0, 0).y, 0});
  Transform* stranger = Walker("stranger", {Centre(0, 2).x, Centre(0, 2).y, 0});
  const Vector3 p = walker->localPosition();
  // One cell is about 0.71 units, so at speed 10 the single frame of 1 s below finishes the walk
  // and runs the callback while the finder is still going through its walkers.
  finder.PointDown(walker, {p.x, p.y}, Centre(1, 2), 10.0f, nullptr,
                   [&] {
                     finder.Join(late);
                     finder.Leave(walker);
                     // Starts a walk of an unregistered walker, which registers it.
                     finder.PointDown(stranger, Centre(0, 2), Centre(0, 4), 1.0f, nullptr, nullptr, nullptr);
                   },
                   nullptr);
  finder.OnUpdate(1.0f);
  EXPECT_EQ(finder.AgentOf(walker), nullptr);
  ASSERT_NE(finder.AgentOf(stranger), nullptr);
  EXPECT_EQ(finder.AgentOf(stranger)->timmer, 0.0f);  // joined during the loop: not advanced yet
  EXPECT_NE(finder.AgentOf(late), nullptr);
  // The stranger's walk covers two cells, about 1.41 units at speed 1, so it is still running
  // after this second.
  finder.OnUpdate(1.0f);
  EXPECT_GT(finder.AgentOf(stranger)->timmer, 0.0f);
}

// --- depth order ---

TEST_F(PathFinderTest, WalkersBehindAnObstacleGoAboveItsDepthAndOthersBelow) {
  auto* block = Obstacle("block", {0, 0, 5}, {{{2, 2}, {0, 0}}});
  // The render box spans -1 to 1 on both axes and decides overlap and side; the obstacle's z of 5
  // gives the depth the buckets are built around.
  block->BoundRect = engine::Rect(-1, -1, 2, 2);
  finder.Bake(flat, ELayer::area, {16, 16}, {0, 0}, std::vector<LayerHandle*>{block}, panel);
  struct Case {
    const char* name;
    Vector3 at;
    float bucket;
  };
  // "behind" has its box from x 0.25 and y 0.5, beyond the obstacle's left edge and bottom at -1,
  // so it gets 5 + 1 = 6. "before" starts at x -1.35, left of that edge, but still overlaps up to
  // -0.85 and stays at 5.
  const Case cases[] = {
      {"behind", {0.5f, 0.5f, 0}, 6.0f},    // above the obstacle's bottom and right of its left edge
      {"before", {-1.1f, 0.5f, 0}, 5.0f},   // overlapping, left of its left edge
      {"clear", {5.0f, 5.0f, 0}, 0.0f},     // no obstacle overlapped
  };
  for (const auto& c : cases) {
    Transform* w = Walker(c.name, c.at);
    // Joining alone already assigns bucket and depth. Each walker here lands in a bucket of its
    // own and so sits one step of 0.01 below the bucket value.
    finder.Join(w);
    EXPECT_EQ(finder.AgentOf(w)->CurZPool, c.bucket) << c.name;
    EXPECT_FLOAT_EQ(w->localPosition().z, c.bucket - 0.01f) << c.name;
  }
}

TEST_F(PathFinderTest, WalkersOfOneBucketAreOrderedByTheirBottoms) {
  // Without obstacles all three walkers share bucket 0, so their order depends on their bottoms
  // alone.
  finder.Bake(flat, ELayer::building, {16, 16}, {0, 0}, std::vector<LayerHandle*>{}, panel);
  Transform* low = Walker("low", {1, 1, 0});
  Transform* high = Walker("high", {2, 3, 0});
  Transform* left = Walker("left", {-2, 2, 0});
  finder.Join(low);
  finder.Join(high);
  finder.Join(left);
  // Leaving and joining again puts the walker back into its bucket.
  finder.Leave(left);
  finder.Join(left);
  // A zero time step sorts the walkers without moving anyone.
  finder.OnUpdate(0.0f);
  const float step = 0.0001f / 100.0f;  // building quantum over the role rate
  // The highest bottom comes first: y = 3 takes one step below the bucket, y = 2 two steps and y =
  // 1 three, so a lower walker has the smaller z.
  EXPECT_FLOAT_EQ(high->localPosition().z, -1 * step);
  EXPECT_FLOAT_EQ(left->localPosition().z, -2 * step);
  EXPECT_FLOAT_EQ(low->localPosition().z, -3 * step);
  ASSERT_NE(finder.layerWithPlayersPair.Find(0.0f), nullptr);
  // Three entries, not four: leaving and rejoining must not list a walker twice in its bucket.
  EXPECT_EQ((*finder.layerWithPlayersPair.Find(0.0f))->size(), 3u);
}

TEST_F(PathFinderTest, StaticDepthOrderGroupsObstaclesInColumnsByTheirCentres) {
  auto* root = GameObject::Create("root");
  auto* tile = root->AddComponent<Utility::TileTestMono>();
  auto make = [&](const char* name, Vector3 at, bool sort) {
    auto* go = GameObject::Create(name, root->transform());
    go->transform()->SetLocalPosition(at);
    auto* h = go->AddComponent<LayerHandle>();
    h->BoundType = Utility::ESortBoundType::custom;
    h->RenderSort = sort;
    h->Obstacles = {{{1, 1}, {0, 0}}};
    return h;
  };
  // The root's own handle is passed along with the others to show that it takes no part in the
  // numbering.
  auto* own = root->AddComponent<LayerHandle>();
  auto* upper = make("upper", {0.5f, 3, 0}, true);   // same column as `lower` (x differs by 0.5)
  auto* lower = make("lower", {0, 1, 0}, true);
  auto* right = make("right", {4, 0, 0}, true);      // a column of its own, further right
  auto* flatOne = make("flat", {9, 9, 0}, false);
  // Each placed handle goes one unit lower than the one before. Sorting handles are taken by
  // column from the right, and within a column from top to bottom: right, upper, lower.
  tile->SetAxisZ(flat->MatrixView(), 10000.0f, {own, upper, lower, right, flatOne});
  EXPECT_EQ(flatOne->transform()->position().z, -1.0f);  // non-sorting ones first
  EXPECT_EQ(right->transform()->position().z, -2.0f);
  EXPECT_EQ(upper->transform()->position().z, -3.0f);
  EXPECT_EQ(lower->transform()->position().z, -4.0f);
  EXPECT_EQ(own->transform()->position().z, 0.0f);  // its own handle is skipped
  // The count of four covers the children alone; the root's own handle is left out here too.
  EXPECT_EQ(tile->GetChildrenLayerHandles().size(), 4u);
}

}  // namespace

#include "utility/pathfinding/TilemapSettingsModel.h"

namespace {

TEST_F(PathFinderTest, SettingsModelLoadsTheBundledAssetOnceAndKeepsIt) {
  auto model = std::make_shared<Utility::TilemapSettingsModel>();
  // Init comes before the first request for the settings, which are read from the bundled asset
  // rather than built by the test.
  model->Init();
  const auto& first = model->TilemapSettings();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Densities, (std::vector<int32_t>{2, 2, 2}));
  EXPECT_EQ(first->Rotate, Vector3(0, 0, 45));
  EXPECT_EQ(first->SortInterval, 5);
  // The same pointer on a second request means that the settings are shared and not parsed again,
  // which also keeps their computed view matrix.
  EXPECT_EQ(model->TilemapSettings().get(), first.get());
}

}  // namespace
