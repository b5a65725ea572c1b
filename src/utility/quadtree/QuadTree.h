/*
 * Insert walks from the root through split branches into the first quadrant that wholly holds the
 * rectangle and parks the leaf where the walk ends. Searches walk the whole tree, while
 * FindCollisions starts at the leaf's own branch, which Insert recorded in it, and looks below and
 * above. leafLookup_ owns the leaves and finds them by value, whereas branches hold plain pointers
 * to them, so Clear has to empty both together.
 */
#pragma once
// Values stored with rectangles, answering which values overlap an area or contain a point.
// Branches split after `splitCount` leaves until `depthLimit`; leaves already stored stay where
// they are. With depth limit 0 the tree is one node and every query is a scan in insertion order.
// Freed branches and leaves go to pools shared by every tree of the same value type.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/core/StaticState.h"
#include "utility/quadtree/Quad.h"

namespace Utility {

// T is the key of an unordered_map, so it needs a hash and equality; it must also be copyable and
// default constructible, since a blank leaf holds T{}.
template <class T>
class QuadTree {
 public:
  class Branch;

  class Leaf {
   public:
    Branch* branch = nullptr;  // where it is stored
    T Value{};
    Quad quad;
  };

  class Branch {
   public:
    QuadTree* Tree = nullptr;
    Branch* Parent = nullptr;
    // Lower-left, lower-right, upper-right, upper-left; index i matches slot i of Branches.
    std::array<Quad, 4> Quads{};
    // A slot stays null until Insert first sends a leaf into that quadrant.
    std::array<std::unique_ptr<Branch>, 4> Branches{};
    std::vector<Leaf*> Leaves;
    bool Split = false;
    // The root has 0. With a depth limit of 2, branches at depths 0 and 1 can split and those at
    // depth 2 cannot.
    int32_t Depth = 0;
  };

  QuadTree(int32_t splitCount, int32_t depthLimit, const Quad& region)
      : splitCount_(splitCount), depthLimit_(depthLimit) {
    // The region only sets the quadrants. A rectangle outside it is accepted, fits no quadrant and
    // stays at the root.
    root_ = CreateBranch(nullptr, 0, region);
  }
  QuadTree(int32_t splitCount, int32_t depthLimit, float x, float y, float width, float height)
      : QuadTree(splitCount, depthLimit, Quad(x, y, x + width, y + height)) {}
  ~QuadTree() { Clear(); }
  QuadTree(const QuadTree&) = delete;
  QuadTree& operator=(const QuadTree&) = delete;

  // A value already stored keeps its leaf and rectangle and is appended again.
  void Insert(const T& value, const Quad& quad) {
    Leaf* leaf;
    auto it = leafLookup_.find(value);
    if (it != leafLookup_.end()) {
      leaf = it->second.get();
    } else {
      auto made = CreateLeaf(value, quad);
      // Moving the unique_ptr into the map does not move the leaf itself, so this pointer stays
      // valid.
      leaf = made.get();
      leafLookup_.emplace(value, std::move(made));
    }
    Branch* branch = root_.get();
    while (branch->Split) {
      int child = -1;
      for (int i = 0; i < 4; ++i) {
        // The fit must be whole: in a region (0, 0, 100, 100) the rectangle (10, 10, 20, 20) goes
        // to quadrant 0, but (45, 10, 55, 20) crosses x = 50 and stays at this branch. Edges count
        // as inside, so a zero-size rectangle at (50, 50) fits all four and takes the lowest
        // index.
        if (branch->Quads[i].Contains(leaf->quad)) {
          child = i;
          break;
        }
      }
      if (child < 0) {
        branch->Leaves.push_back(leaf);
        leaf->branch = branch;
        return;
      }
      if (!branch->Branches[child]) branch->Branches[child] = CreateBranch(branch, branch->Depth + 1, branch->Quads[child]);
      branch = branch->Branches[child].get();
    }
    branch->Leaves.push_back(leaf);
    leaf->branch = branch;
    // Tested after the push: with splitCount_ 3, the third leaf marks the branch and the fourth is
    // the first that may go to a child. The signed cast keeps a negative splitCount_ from
    // comparing as a huge unsigned number.
    if (static_cast<int64_t>(branch->Leaves.size()) >= splitCount_ && branch->Depth < depthLimit_) branch->Split = true;
  }
  void Insert(const T& value, float x, float y, float width, float height) {
    Insert(value, Quad(x, y, x + width, y + height));
  }

  // Values whose rectangles intersect `quad` (strictly); `values` is emptied first.
  bool SearchArea(const Quad& quad, std::vector<T>& values) const {
    values.clear();
    SearchAreaIn(*root_, quad, values);
    return !values.empty();
  }
  bool SearchArea(float x, float y, float width, float height, std::vector<T>& values) const {
    return SearchArea(Quad(x, y, x + width, y + height), values);
  }

  // Values whose rectangles contain the point, edges included.
  bool SearchPoint(float x, float y, std::vector<T>& values) const {
    values.clear();
    SearchPointIn(*root_, x, y, values);
    return !values.empty();
  }
  // Considered only for types with x and y members; the last operand of the comma expression sets
  // the return type.
  template <class P>
  auto SearchPoint(const P& pos, std::vector<T>& values) const -> decltype(pos.x, pos.y, bool()) {
    return SearchPoint(pos.x, pos.y, values);
  }
  // The first value containing the point, or T{} when none does.
  T SearchPoint(float x, float y) const {
    T found{};
    FirstAt(*root_, x, y, found);
    return found;
  }
  template <class P>
  auto SearchPoint(const P& pos) const -> decltype(pos.x, pos.y, T()) {
    return SearchPoint(pos.x, pos.y);
  }

  // Values whose rectangles intersect that of a stored value.
  bool FindCollisions(const T& value, std::vector<T>& values) const {
    values.clear();
    auto it = leafLookup_.find(value);
    if (it == leafLookup_.end()) {
      values.reserve(leafLookup_.size());
      return false;
    }
    const Leaf* leaf = it->second.get();
    const Branch* branch = leaf->branch;
    for (const Leaf* other : branch->Leaves) {
      if (other != leaf && leaf->quad.Intersects(other->quad)) values.push_back(other->Value);
    }
    if (branch->Split) {
      for (const auto& child : branch->Branches) {
        if (child) SearchAreaIn(*child, leaf->quad, values);
      }
    }
    // Sibling branches need no look: their leaves lie wholly inside other quadrants, which share
    // at most an edge with this one, and the strict Intersects does not count that. Leaves held by
    // an ancestor may cross quadrant borders, so they are tested.
    for (const Branch* up = branch->Parent; up; up = up->Parent) {
      for (const Leaf* other : up->Leaves) {
        if (leaf->quad.Intersects(other->quad)) values.push_back(other->Value);
      }
    }
    return !values.empty();
  }

  int32_t CountBranches() const { return CountFrom(*root_); }

  // Empties the tree; its branches (except the root) and leaves go back to the pools.
  void Clear() {
    Empty(*root_);
    // Empty also cleared the root's Tree, but the root stays in use with its quadrants and depth
    // unchanged.
    root_->Tree = this;
    for (auto& [value, leaf] : leafLookup_) {
      leaf->branch = nullptr;
      // Keeps a pooled leaf from holding on to whatever the value owns; CreateLeaf overwrites the
      // rectangle on reuse.
      leaf->Value = T{};
      Pools().leaves.push_back(std::move(leaf));
    }
    leafLookup_.clear();
  }

  // Frees only parked objects; branches and leaves in use belong to their trees and are
  // unaffected.
  static void ClearPools() {
    Pools().branches.clear();
    Pools().leaves.clear();
  }
  static size_t PooledBranches() { return Pools().branches.size(); }
  static size_t PooledLeaves() { return Pools().leaves.size(); }

  const Branch& Root() const { return *root_; }
  int32_t SplitCount() const { return splitCount_; }
  int32_t DepthLimit() const { return depthLimit_; }
  size_t StoredValues() const { return leafLookup_.size(); }

 private:
  struct PoolSet {
    std::vector<std::unique_ptr<Branch>> branches;
    std::vector<std::unique_ptr<Leaf>> leaves;
  };
  static PoolSet& Pools() { return sys::Singleton<PoolSet>::I(); }

  std::unique_ptr<Branch> CreateBranch(Branch* parent, int32_t depth, const Quad& r) {
    std::unique_ptr<Branch> b;
    auto& pool = Pools().branches;
    if (!pool.empty()) {
      b = std::move(pool.back());
      pool.pop_back();
    } else {
      b = std::make_unique<Branch>();
    }
    // Leaves and Branches are not reset here, because Empty already cleared them before the branch
    // was pooled.
    b->Tree = this;
    b->Parent = parent;
    b->Depth = depth;
    b->Split = false;
    float midX = r.MinX + (r.MaxX - r.MinX) * 0.5f;
    float midY = r.MinY + (r.MaxY - r.MinY) * 0.5f;
    b->Quads[0].Set(r.MinX, r.MinY, midX, midY);
    b->Quads[1].Set(midX, r.MinY, r.MaxX, midY);
    b->Quads[2].Set(midX, midY, r.MaxX, r.MaxY);
    b->Quads[3].Set(r.MinX, midY, midX, r.MaxY);
    return b;
  }

  // Leaves the branch pointer unset; Insert fills it in once the walk has ended.
  static std::unique_ptr<Leaf> CreateLeaf(const T& value, const Quad& quad) {
    std::unique_ptr<Leaf> leaf;
    auto& pool = Pools().leaves;
    if (!pool.empty()) {
      leaf = std::move(pool.back());
      pool.pop_back();
    } else {
      leaf = std::make_unique<Leaf>();
    }
    leaf->Value = value;
    leaf->quad = quad;
    return leaf;
  }

  // Works from the bottom up: a child's own children are pooled before the child, and moving it
  // out leaves its slot null, so a pooled branch has no children.
  static void Empty(Branch& b) {
    b.Tree = nullptr;
    b.Parent = nullptr;
    b.Split = false;
    for (auto& child : b.Branches) {
      if (!child) continue;
      Empty(*child);
      Pools().branches.push_back(std::move(child));
    }
    b.Leaves.clear();
  }

  // Results come in tree order: a branch's own leaves first, then its children from 0 to 3.
  // Quadrants are not tested, so leaves outside the region are found too.
  static void SearchAreaIn(const Branch& b, const Quad& quad, std::vector<T>& values) {
    for (const Leaf* leaf : b.Leaves) {
      if (quad.Intersects(leaf->quad)) values.push_back(leaf->Value);
    }
    for (const auto& child : b.Branches) {
      if (child) SearchAreaIn(*child, quad, values);
    }
  }
  static void SearchPointIn(const Branch& b, float x, float y, std::vector<T>& values) {
    for (const Leaf* leaf : b.Leaves) {
      if (leaf->quad.Contains(x, y)) values.push_back(leaf->Value);
    }
    for (const auto& child : b.Branches) {
      if (child) SearchPointIn(*child, x, y, values);
    }
  }
  // Visits in the same order as SearchPointIn, so it yields the value that would be first in that
  // list, and stops there.
  static bool FirstAt(const Branch& b, float x, float y, T& found) {
    for (const Leaf* leaf : b.Leaves) {
      if (leaf->quad.Contains(x, y)) {
        found = leaf->Value;
        return true;
      }
    }
    for (const auto& child : b.Branches) {
      if (child && FirstAt(*child, x, y, found)) return true;
    }
    return false;
  }
  static int32_t CountFrom(const Branch& b) {
    int32_t n = 1;
    // Children exist only below a split branch, since Insert descends only through those and Empty
    // resets both.
    if (b.Split) {
      for (const auto& child : b.Branches) {
        if (child) n += CountFrom(*child);
      }
    }
    return n;
  }

  int32_t splitCount_;
  int32_t depthLimit_;
  std::unique_ptr<Branch> root_;
  std::unordered_map<T, std::unique_ptr<Leaf>> leafLookup_;
};

}  // namespace Utility
