#pragma once
// Test-side walks over the spatial trees' records that verify every count, every entry's place
// by descent and the folding rule, and random operation runs against the brute-force collection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lib/collections/spatial/PointOctree.h"
#include "lib/collections/spatial/Spatial3DTree.h"

namespace testsupport {

template <class T>
void CheckOctree(const Stagio_Tools::Collections::PointOctree<T>& tree) {
  using Tree = Stagio_Tools::Collections::PointOctree<T>;
  const auto& nodes = tree.Nodes();
  int32_t nodesSeen = 0, leavesSeen = 0;
  struct Frame {
    int32_t node, depth;
    engine::Vector3 min, half;
  };
  std::vector<Frame> stack = {{0, 0, tree.Min(), tree.Size() * 0.5f}};
  while (!stack.empty()) {
    Frame f = stack.back();
    stack.pop_back();
    ++nodesSeen;
    ASSERT_LE(f.depth, Tree::MaxDepth);
    int32_t sum = 0;
    for (int32_t s = 0; s < 8; ++s) {
      int32_t ref = nodes[static_cast<size_t>(f.node + Tree::ChildIndexOffset + s)];
      engine::Vector3 childMin = f.min;
      if (s & 4) childMin.x += f.half.x;
      if (s & 2) childMin.y += f.half.y;
      if (s & 1) childMin.z += f.half.z;
      if (ref > 0) {
        ASSERT_EQ(nodes[static_cast<size_t>(ref)], f.node) << "parent of node " << ref;
        ASSERT_GE(nodes[static_cast<size_t>(ref + 1)], Tree::NodeCollapseCount) << "node " << ref << " should have folded";
        sum += nodes[static_cast<size_t>(ref + 1)];
        stack.push_back({ref, f.depth + 1, childMin, f.half * 0.5f});
      } else if (ref < 0) {
        ++leavesSeen;
        const auto& leaf = tree.Leaf(~ref);
        ASSERT_EQ(leaf.Parent, f.node);
        ASSERT_GE(leaf.Count, 1);
        sum += leaf.Count;
        engine::Vector3 mid = f.min + f.half;
        for (int32_t k = 0; k < leaf.Count; ++k) {
          engine::Vector3 p = leaf.Content[static_cast<size_t>(k)].Position;
          int32_t slot = 4 * (p.x > mid.x) + 2 * (p.y > mid.y) + (p.z > mid.z);
          ASSERT_EQ(slot, s) << "entry " << k << " of leaf " << ~ref << " lies in another slot";
        }
      }
    }
    ASSERT_EQ(nodes[static_cast<size_t>(f.node + 1)], sum) << "count of node " << f.node;
  }
  ASSERT_EQ(nodesSeen, tree.NodeCount());
  ASSERT_EQ(leavesSeen, tree.LeafCount());
}

// Every cell's count, every split cell's share (at least 32), no empty child, every child's box
// the one its parent's grid gives, and every entry inside its cell and reached from the root by
// descent.
template <class T>
void CheckCellTree(const Stagio_Tools::Collections::Spatial3DTree<T>& tree) {
  using Cell = Stagio_Tools::Collections::Internals::Spatial3DCell<T>;
  const Cell& root = tree.Root();
  std::vector<const Cell*> stack = {&root};
  while (!stack.empty()) {
    const Cell* cell = stack.back();
    stack.pop_back();
    if (!cell->Children) {
      ASSERT_EQ(cell->TotalItemAmount, static_cast<int32_t>(cell->Items.size()));
      for (const auto& e : cell->Items) {
        const Cell* reached = &root;
        while (reached->Children) {
          reached = (*reached->Children)[static_cast<size_t>(reached->ChildIndex(e.Position))].get();
          ASSERT_NE(reached, nullptr) << "descent to " << e.Position.ToString() << " ends in an empty slot";
        }
        ASSERT_EQ(reached, cell) << "entry at " << e.Position.ToString() << " lies in another cell";
        engine::Vector3 p = e.Position, s = cell->Start(), t = cell->End();
        ASSERT_TRUE(p.x >= s.x && p.y >= s.y && p.z >= s.z && p.x < t.x && p.y < t.y && p.z < t.z) << p.ToString();
      }
      continue;
    }
    ASSERT_TRUE(cell->Items.empty());
    ASSERT_GE(cell->TotalItemAmount, Cell::MinimumChildren) << "a split cell should have folded";
    int32_t sum = 0;
    for (int32_t i = 0; i < Cell::ChildCount; ++i) {
      const auto& child = (*cell->Children)[static_cast<size_t>(i)];
      if (!child) continue;
      ASSERT_GT(child->TotalItemAmount, 0) << "an empty child stays";
      // Shape casts test a child by the box its parent's cuts give.
      engine::Vector3 start, end;
      cell->ChildBox(i, start, end);
      ASSERT_TRUE(start.x == child->Start().x && start.y == child->Start().y && start.z == child->Start().z &&
                  end.x == child->End().x && end.y == child->End().y && end.z == child->End().z)
          << "child " << i << " box " << child->Start().ToString() << " - " << child->End().ToString();
      sum += child->TotalItemAmount;
      stack.push_back(child.get());
    }
    ASSERT_EQ(cell->TotalItemAmount, sum);
  }
}

// The items as a sorted list, for comparing walks as multisets.
template <class Range>
std::vector<int32_t> Sorted(const Range& range) {
  std::vector<int32_t> items;
  for (auto it = range.begin(); it != range.end(); ++it) items.push_back(*it);
  std::sort(items.begin(), items.end());
  return items;
}

}  // namespace testsupport
