/*
 * Generates small random graphs, alternately undirected and directed, and records the same edges
 * in a distance table. Floyd-Warshall completes the table, and FindShortestPath is then compared
 * with it for all pairs of nodes, both in length and in the edges walked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "lib/collections/Graph.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Collections::Graph;
using Stagio_Tools::Collections::GraphConnectionType;

// Breadth-first paths on seeded random graphs against an all-pairs distance table.
class GraphPathPropertyTest : public testsupport::WorldTest {};

TEST_F(GraphPathPropertyTest, RandomGraphPathsAreShortestWalks) {
  std::mt19937 rng(99);
  for (int round = 0; round < 60; ++round) {
    const int n = 2 + static_cast<int>(rng() % 14);
    const auto type = round % 2 ? GraphConnectionType::Directed : GraphConnectionType::Undirected;
    Graph<int> g(type);
    // Large enough to mean unreachable, yet two of them still add up within an int, which the
    // maximum int would not.
    const int inf = 1 << 20;
    std::vector<std::vector<int>> dist(n, std::vector<int>(n, inf));
    for (int i = 0; i < n; ++i) {
      g.Add(i);
      dist[i][i] = 0;
    }
    const int edges = static_cast<int>(rng() % (2 * n));
    for (int e = 0; e < edges; ++e) {
      int a = static_cast<int>(rng() % n), b = static_cast<int>(rng() % n);
      g.MakeEdgeAndNodes(a, b);
      // A self edge must not replace the distance 0 from a node to itself.
      if (a != b) dist[a][b] = 1;
      if (a != b && type == GraphConnectionType::Undirected) dist[b][a] = 1;
    }
    // Floyd-Warshall, independent of the breadth-first search.
    for (int k = 0; k < n; ++k)
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) dist[i][j] = std::min(dist[i][j], dist[i][k] + dist[k][j]);
    for (int from = 0; from < n; ++from) {
      for (int to = 0; to < n; ++to) {
        std::vector<int> out = {-7};
        bool found = g.FindShortestPath(from, to, &out);
        ASSERT_EQ(found, dist[from][to] < inf) << round << ": " << from << "->" << to;
        if (!found) {
          ASSERT_EQ(out, std::vector<int>{-7});
          continue;
        }
        // The marker and the start node are not steps. A distance of 2 gives -7, goal, middle,
        // start: 4 - 2 = 2.
        ASSERT_EQ(static_cast<int>(out.size()) - 2, dist[from][to]);
        ASSERT_EQ(out[1], to);
        ASSERT_EQ(out.back(), from);
        // Paths are stored goal first, so walking back from the end follows the edges in their
        // direction; stopping at 1 keeps the marker out.
        for (size_t i = out.size() - 1; i > 1; --i) ASSERT_TRUE(g.HasEdge(out[i], out[i - 1]));
      }
    }
  }
}

}  // namespace
