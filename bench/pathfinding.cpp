// Path search on deck grids of three sizes, and one frame of a deck with many walkers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "runtime/core/StaticState.h"
#include "utility/pathfinding/AStarJob.h"
#include "utility/pathfinding/JPSJob.h"
#include "utility/pathfinding/PathFinder.h"

namespace {

using engine::Vector2Int;
using Utility::JobGridMap;
using Utility::JobPathGrid;

// Times single path searches on generated grids and whole frames of a populated deck. MakeGrid
// supplies the two search benchmarks with a blocked map, and its query pairs feed the jump point
// search, while the nearest-cell search uses a start of its own. The deck benchmark builds a scene
// instead, bakes it into a PathFinder and gives each walker a new walk from its arrival callback,
// so the load keeps itself going. Seeds are constants, so repeated runs of one build work on the
// same input.
struct Grid {
  JobGridMap map;
  std::vector<std::pair<Vector2Int, Vector2Int>> queries;
};

// Random blocked cells (about a fifth) plus walls with gaps, and walkable query pairs.
Grid MakeGrid(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  Grid g;
  g.map.Create(w, h);
  for (int32_t x = 0; x < w; ++x) {
    for (int32_t y = 0; y < h; ++y) {
      bool walk = rng() % 100 >= 20;
      // Walls stand at x = 4, 12, 20 and so on, with gaps at y = 3, 19, 35. The line only ever
      // blocks, so a gap cell keeps its random result and may be closed as well. A 20 x 16 grid
      // gets two walls with one possible gap each.
      if (x % 8 == 4 && y % 16 != 3) walk = false;
      g.map.Set({x, y}, JobPathGrid{{x, y}, walk, {static_cast<float>(x), static_cast<float>(y)}});
    }
  }
  // Pairs with a blocked end are thrown away and drawn again until 64 are found, so the grid must
  // hold at least one walkable cell or the loop would not end. Nothing checks that the two ends
  // are connected or different, so some queries may have no route.
  while (g.queries.size() < 64) {
    Vector2Int a(static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h));
    Vector2Int b(static_cast<int32_t>(rng() % w), static_cast<int32_t>(rng() % h));
    if (g.map.WalkableAt(a.x, a.y) && g.map.WalkableAt(b.x, b.y)) g.queries.emplace_back(a, b);
  }
  return g;
}

void BM_JumpPointSearch(benchmark::State& state) {
  const int32_t w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  const Grid g = MakeGrid(w, h, 7);
  // One scratch object and one path vector serve all iterations, which keeps their construction
  // out of the timed loop.
  Utility::PathSearchScratch scratch;
  std::vector<JobPathGrid> path;
  // Room for every cell of the grid, so a path that visits no cell twice cannot make the vector
  // grow during the timing.
  path.reserve(static_cast<size_t>(w) * h);
  size_t i = 0;
  for (auto _ : state) {
    // Walks through the 64 queries in turn and starts over, so the figure is a mean over short and
    // long routes instead of the cost of one.
    const auto& q = g.queries[i++ % g.queries.size()];
    path.clear();
    Utility::JPSJob job;
    job.gridMap = &g.map;
    job.startGrid = q.first;
    job.endGrid = q.second;
    job.size = {w, h};
    job.path = &path;
    job.scratch = &scratch;
    job.Execute();
    benchmark::DoNotOptimize(path.data());
  }
}
BENCHMARK(BM_JumpPointSearch)->Args({20, 16})->Args({64, 64})->Args({256, 256})->Repetitions(5)->ReportAggregatesOnly(true);

void BM_NearestWalkable(benchmark::State& state) {
  const int32_t w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  Grid g = MakeGrid(w, h, 11);
  // A blocked block in the middle: the nearest search has to leave it.
  for (int32_t x = w / 2 - 3; x <= w / 2 + 3; ++x) {
    // On a 20 x 16 grid this blocks x 7 to 13 and y 5 to 11, a 7 x 7 square around (10, 8). A
    // search from that centre has to get at least four cells away before it can meet a walkable
    // one.
    for (int32_t y = h / 2 - 3; y <= h / 2 + 3; ++y) g.map.Set({x, y}, JobPathGrid{{x, y}, false, {}});
  }
  Utility::PathSearchScratch scratch;
  std::vector<JobPathGrid> path;
  for (auto _ : state) {
    path.clear();
    Utility::AStarJob job;
    job.gridMap = &g.map;
    // Start and end are the same blocked cell, so there is no route to find; findNearest below
    // asks for a walkable cell instead.
    job.startGrid = job.endGrid = {w / 2, h / 2};
    job.size = {w, h};
    job.path = &path;
    job.findNearest = true;
    job.scratch = &scratch;
    job.Execute();
    benchmark::DoNotOptimize(path.data());
  }
}
BENCHMARK(BM_NearestWalkable)->Args({20, 16})->Args({64, 64})->Args({256, 256})->Repetitions(5)->ReportAggregatesOnly(true);

// One deck of 32 x 32 tiles at density 2 with 50 obstacles and 500 walkers that start a new walk
// whenever they arrive; one iteration is one frame.
void BM_DeckFrame(benchmark::State& state) {
  sys::StaticState::ResetAll();
  auto settings = std::make_shared<Utility::TilemapSettings>();
  settings->Densities = {2, 2, 2};
  auto* panel = engine::GameObject::Create("deck")->transform();
  std::mt19937 rng(3);
  auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng() % 10000) / 10000.0f; };
  std::vector<Utility::LayerHandle*> obstacles;
  for (int i = 0; i < 50; ++i) {
    auto* go = engine::GameObject::Create("obstacle", panel);
    go->transform()->SetLocalPosition({uniform(-8, 8), uniform(-5, 5), static_cast<float>(i % 7)});
    auto* h = go->AddComponent<Utility::LayerHandle>();
    h->BoundType = Utility::ESortBoundType::custom;
    h->BoundRect = engine::Rect(-1, 0, 2, 2);
    h->Obstacles = {{{uniform(0.5f, 2.0f), uniform(0.5f, 2.0f)}, {0, 0}}};
    obstacles.push_back(h);
  }
  auto finder = std::make_unique<Utility::PathFinder>();
  finder->Bake(settings, Utility::ELayer::area, {32, 32}, {0, 0.125f}, obstacles, panel);
  std::vector<engine::Vector2> targets;
  // Samples every third column and row and keeps the walkable positions. They serve as both spawn
  // points and destinations, and the list must not be empty because its size is used as a divisor
  // below.
  for (int c = 0; c < finder->width; c += 3) {
    for (int r = 0; r < finder->height; r += 3) {
      if (finder->Grids(c, r)->walkable) targets.push_back(finder->Grids(c, r)->position);
    }
  }
  std::vector<engine::Transform*> walkers;
  for (int i = 0; i < 500; ++i) {
    auto* go = engine::GameObject::Create("walker");
    const engine::Vector2 at = targets[rng() % targets.size()];
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* h = go->AddComponent<Utility::LayerHandle>();
    h->BoundType = Utility::ESortBoundType::custom;
    h->BoundRect = engine::Rect(-0.25f, 0, 0.5f, 1);
    finder->Join(go->transform());
    walkers.push_back(go->transform());
  }
  // A named std::function lets the arrival callback start the next walk through a reference to it.
  // The function, the targets and the generator are captured by reference, so they must outlive
  // every walk the finder may still finish.
  std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
    const engine::Vector3 p = t->localPosition();
    finder->PointDown(t, {p.x, p.y}, targets[rng() % targets.size()], settings->MoveSpeed, nullptr,
                      [&walk, t] { walk(t); }, nullptr);
  };
  for (auto* t : walkers) walk(t);
  for (auto _ : state) finder->OnUpdate(1.0f / 30.0f);
  // The finder goes first, while the walk function its callbacks refer to still exists and before
  // the static state is reset. Left to the end of the scope, it would be destroyed after both.
  finder.reset();
  sys::StaticState::ResetAll();
}
BENCHMARK(BM_DeckFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
