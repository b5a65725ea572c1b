// Library spatial collections (point octree and cell tree) on 100,000 points: 1,000 sphere shape casts of about 100 points each
// (budget: half a 16.7 ms frame, and at least 10 times faster than the brute-force scan), and
// 10,000 steady MoveItem calls (budget: a quarter frame, no allocation once warm).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "lib/collections/spatial/PointOctree.h"
#include "lib/collections/spatial/Simple3DCollection.h"
#include "lib/collections/spatial/Spatial3DTree.h"
#include "lib/math/volumes/Sphere.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using engine::Vector3;
using Stagio_Tools::Collections::PointOctree;
using Stagio_Tools::Collections::Simple3DCollection;
using Stagio_Tools::Collections::Spatial3DTree;
using Stagio_Tools::Core::Sphere;

namespace {
constexpr int kPoints = 100000;
// 100,000 points in a cube of side 100: a ball of radius 6.2 holds about 100 of them.
constexpr float kSide = 100.0f, kRadius = 6.2f;

std::vector<Vector3> Points(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> u(-kSide / 2, kSide / 2);
  std::vector<Vector3> points;
  for (int i = 0; i < kPoints; ++i) points.push_back({u(rng), u(rng), u(rng)});
  return points;
}

template <class Collection>
void Fill(Collection& c, const std::vector<Vector3>& points) {
  for (int i = 0; i < kPoints; ++i) c.Add(i, points[static_cast<size_t>(i)]);
}

template <class Collection>
void Casts(benchmark::State& state, Collection& c, int casts) {
  std::vector<Vector3> centres = Points(9);
  centres.resize(static_cast<size_t>(casts));
  long found = 0;
  for (auto _ : state) {
    for (Vector3 centre : centres) {
      for (int32_t item : c.ShapeCast(Sphere(centre * 0.8f, kRadius))) found += item & 1;
    }
  }
  benchmark::DoNotOptimize(found);
  state.counters["items_per_cast"] = static_cast<double>(found) * 2 / static_cast<double>(state.iterations()) / casts;
}
}  // namespace

static void OctreeSphereCasts1000(benchmark::State& state) {
  PointOctree<int32_t> tree({0, 0, 0}, {kSide, kSide, kSide}, false);
  Fill(tree, Points(1));
  Casts(state, tree, 1000);
  state.counters["budget_ms"] = 16.7 / 2;
}
BENCHMARK(OctreeSphereCasts1000)->Unit(benchmark::kMillisecond);

// The same casts by scanning every entry, scaled down to 10 casts (multiply by 100 to compare).
static void BruteForceSphereCasts10(benchmark::State& state) {
  Simple3DCollection<int32_t> simple(true);
  Fill(simple, Points(1));
  Casts(state, simple, 10);
}
BENCHMARK(BruteForceSphereCasts10)->Unit(benchmark::kMillisecond);

namespace {
template <class Collection>
void SteadyMoves(benchmark::State& state, Collection& c) {
  std::vector<Vector3> points = Points(1);
  Fill(c, points);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> step(-0.5f, 0.5f);
  std::vector<Vector3> moves;
  for (int i = 0; i < 10000; ++i) moves.push_back({step(rng), step(rng), step(rng)});
  // Steady: every other round takes the points back to exactly where they started, so the tree
  // cycles through the same two shapes (points shifted and back by a sign would drift off the
  // faces they are clamped to).
  std::vector<Vector3> shifted;
  for (int i = 0; i < 10000; ++i) {
    Vector3 to = points[static_cast<size_t>(i * 7 % kPoints)] + moves[static_cast<size_t>(i)];
    shifted.push_back(Vector3::Max(Vector3::Min(to, Vector3(kSide / 2, kSide / 2, kSide / 2)), Vector3(-kSide / 2, -kSide / 2, -kSide / 2)));
  }
  bool out = false;
  auto run = [&] {
    out = !out;
    for (int i = 0; i < 10000; ++i) {
      size_t k = static_cast<size_t>(i * 7 % kPoints);
      Vector3 from = out ? points[k] : shifted[static_cast<size_t>(i)], to = out ? shifted[static_cast<size_t>(i)] : points[k];
      if (!c.MoveItem(static_cast<int32_t>(k), from, to)) std::abort();
    }
  };
  // Warm the pools and let pooled cells settle with entry lists long enough (a cell taken back
  // from the pool may have held fewer entries before); a few rounds allocate once or twice.
  for (int w = 0; w < 8; ++w) run();
  long allocations = 0;
  for (auto _ : state) {
    long before = gAllocations.load(std::memory_order_relaxed);
    run();
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  state.counters["budget_ms"] = 16.7 / 4;
}
}  // namespace

static void OctreeMoveItem10000(benchmark::State& state) {
  PointOctree<int32_t> tree({0, 0, 0}, {kSide, kSide, kSide}, false);
  SteadyMoves(state, tree);
}
BENCHMARK(OctreeMoveItem10000)->Unit(benchmark::kMillisecond);

static void CellTreeSphereCasts1000(benchmark::State& state) {
  Spatial3DTree<int32_t> tree({kSide, kSide, kSide}, {0, 0, 0}, false);
  Fill(tree, Points(1));
  Casts(state, tree, 1000);
  state.counters["budget_ms"] = 16.7 / 2;
}
BENCHMARK(CellTreeSphereCasts1000)->Unit(benchmark::kMillisecond);

static void CellTreeMoveItem10000(benchmark::State& state) {
  // A margin around the points keeps the root box from growing and shrinking.
  Spatial3DTree<int32_t> tree({kSide * 1.01f, kSide * 1.01f, kSide * 1.01f}, {0, 0, 0}, false);
  SteadyMoves(state, tree);
}
BENCHMARK(CellTreeMoveItem10000)->Unit(benchmark::kMillisecond);
