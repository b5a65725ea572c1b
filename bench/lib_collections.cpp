// Library collections: breadth-first paths across a grid graph and the AVL tree against std::map.
// Targets: a corner-to-corner path on a 100 by 100 grid within a quarter of a 16.7 ms frame
// (about 4.2 ms); 100,000 tree inserts and lookups within three times std::map's time.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <vector>

#include "lib/collections/AvlTree.h"
#include "lib/collections/Graph.h"

using Stagio_Tools::Collections::AvlTree;
using Stagio_Tools::Collections::Graph;

static void GridShortestPath(benchmark::State& state) {
  const int side = 100;
  Graph<int> grid;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (x + 1 < side) grid.MakeEdgeAndNodes(y * side + x, y * side + x + 1);
      if (y + 1 < side) grid.MakeEdgeAndNodes(y * side + x, (y + 1) * side + x);
    }
  }
  std::vector<int> path;
  path.reserve(2 * side);
  for (auto _ : state) {
    path.clear();
    benchmark::DoNotOptimize(grid.FindShortestPath(0, side * side - 1, &path));
  }
  state.counters["path"] = static_cast<double>(path.size());
}
BENCHMARK(GridShortestPath)->Unit(benchmark::kMillisecond);

static std::vector<int> Keys() {
  std::vector<int> keys(100000);
  std::mt19937 rng(5);
  for (auto& k : keys) k = static_cast<int>(rng());
  return keys;
}

static void AvlInsertAndLookup(benchmark::State& state) {
  const std::vector<int> keys = Keys();
  for (auto _ : state) {
    AvlTree<int, int> tree;
    for (int k : keys) tree.Add(k, k);
    int found = 0, value = 0;
    for (int k : keys) found += tree.TryGet(k, value);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(AvlInsertAndLookup)->Unit(benchmark::kMillisecond);

static void MapInsertAndLookup(benchmark::State& state) {
  const std::vector<int> keys = Keys();
  for (auto _ : state) {
    std::map<int, int> map;
    for (int k : keys) map.emplace(k, k);
    int found = 0;
    for (int k : keys) found += map.count(k) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(MapInsertAndLookup)->Unit(benchmark::kMillisecond);
