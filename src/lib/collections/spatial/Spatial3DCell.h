#pragma once
// A cell of the spatial cell tree: unsplit it keeps its entries in a list; split it has a 5 x 5 x 5
// grid of children (created where entries fall). The grid's cut positions are stored per axis and
// are the one definition of the children's boxes, so a position's child index, the children's
// boxes and the tree's growing and shrinking agree to the last bit. Cells and child arrays are
// recycled through bounded pools shared by every tree of the item type.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "lib/collections/spatial/InlineFirstAllocator.h"
#include "runtime/core/StaticState.h"

namespace Stagio_Tools::Collections::Internals {

template <class T>
class Spatial3DCell {
 public:
  static constexpr int32_t SubdivisionAmount = 5;
  static constexpr int32_t MaximumChildren = 64;
  static constexpr int32_t MinimumChildren = 32;
  static constexpr int32_t MaximumDepth = 16;
  static constexpr int32_t MaxCellPoolItems = 1024;
  static constexpr int32_t MaxChildArrayPoolItems = 128;
  static constexpr int32_t ChildCount = 125;

  struct ItemEntry {
    T Item{};
    engine::Vector3 Position;
    ItemEntry() = default;
    ItemEntry(T item, engine::Vector3 position) : Item(std::move(item)), Position(position) {}
  };
  using ChildArray = std::array<std::unique_ptr<Spatial3DCell>, ChildCount>;

  // How a move ended: not found, moved, or merged onto an equal entry (one entry fewer).
  enum class MoveResult { NotFound, Moved, Merged };

  // Room for the first entries (192 bytes of them) inside the cell: a walk or a search that
  // reaches the cell finds them on its next cache lines instead of behind another pointer.
  static constexpr size_t InlineEntries = sizeof(ItemEntry) >= 192 ? 1 : 192 / sizeof(ItemEntry);
  struct InlineStore {
    alignas(ItemEntry) unsigned char bytes[InlineEntries * sizeof(ItemEntry)];
    bool used = false;
  };
  using ItemList = std::vector<ItemEntry, InlineFirstAllocator<ItemEntry, InlineStore>>;

 private:
  InlineStore inline_;  // before Items, which lives in it

 public:
  ItemList Items;
  std::unique_ptr<ChildArray> Children;
  int32_t TotalItemAmount = 0;

  Spatial3DCell(engine::Vector3 start, engine::Vector3 end)
      : Items(InlineFirstAllocator<ItemEntry, InlineStore>(&inline_)), start_(start), end_(end) {
    Items.reserve(InlineEntries);
  }
  // The entry list lives in the cell: cells stay where they were made.
  Spatial3DCell(const Spatial3DCell&) = delete;
  Spatial3DCell& operator=(const Spatial3DCell&) = delete;

  engine::Vector3 Start() const { return start_; }
  engine::Vector3 End() const { return end_; }
  engine::Vector3 Size() const { return end_ - start_; }
  engine::Vector3 Center() const { return start_ + Size() * 0.5f; }

  // A pooled (or new) cell covering start <= p < end.
  static std::unique_ptr<Spatial3DCell> GetCell(engine::Vector3 start, engine::Vector3 end, bool addChildren) {
    auto& pool = Pools().cells;
    std::unique_ptr<Spatial3DCell> cell;
    if (!pool.empty()) {
      cell = std::move(pool.back());
      pool.pop_back();
      cell->start_ = start;
      cell->end_ = end;
      cell->cutsAround_ = false;
    } else {
      cell = std::make_unique<Spatial3DCell>(start, end);
    }
    if (addChildren) {
      cell->Children = GetChildArray();
      cell->SetEvenCuts();
    }
    return cell;
  }
  static void Pool(std::unique_ptr<Spatial3DCell> cell) {
    auto& pool = Pools().cells;
    if (static_cast<int32_t>(pool.size()) >= MaxCellPoolItems) return;
    if (cell->Children) Pool(std::move(cell->Children));
    cell->Items.clear();
    cell->TotalItemAmount = 0;
    pool.push_back(std::move(cell));
  }

  // Sets the cuts of a root grown around `middle` (the old root, its exact box the middle cell).
  void SetCutsAround(const Spatial3DCell& middle) { SetCutsAround(middle.start_, middle.end_); }
  // The same around the box start <= p < end: this cell's box becomes the grid's outer faces, and
  // the grid is kept when the cell splits later, so its middle child is that box exactly.
  void SetCutsAround(engine::Vector3 start, engine::Vector3 end) {
    engine::Vector3 s = end - start;
    for (int a = 0; a < 3; ++a) {
      cuts_[a] = {start[a] - 2 * s[a], start[a] - s[a], start[a], end[a], end[a] + s[a], end[a] + 2 * s[a]};
    }
    start_ = {cuts_[0][0], cuts_[1][0], cuts_[2][0]};
    end_ = {cuts_[0][5], cuts_[1][5], cuts_[2][5]};
    cutsAround_ = true;
    SetInverseSteps();
  }
  void SetBox(engine::Vector3 start, engine::Vector3 end) {
    start_ = start;
    end_ = end;
    cutsAround_ = false;
  }

  // The box of child slot `index` of a split cell, read from the cuts (the box a child created
  // there gets), so a walk need not touch the child itself to test it.
  void ChildBox(int32_t index, engine::Vector3& start, engine::Vector3& end) const {
    const auto qx = static_cast<size_t>(index % 5), qy = static_cast<size_t>((index / 5) % 5), qz = static_cast<size_t>(index / 25);
    start = {cuts_[0][qx], cuts_[1][qy], cuts_[2][qz]};
    end = {cuts_[0][qx + 1], cuts_[1][qy + 1], cuts_[2][qz + 1]};
  }

  // Per axis the six faces of the 5 x 5 x 5 grid of a split cell.
  const std::array<std::array<float, 6>, 3>& Cuts() const { return cuts_; }

  int32_t ChildIndex(engine::Vector3 p) const {
    return AxisIndex(0, p.x) + 5 * AxisIndex(1, p.y) + 25 * AxisIndex(2, p.z);
  }

  // Starts fetching a cell's first cache lines (its first entries and its list and child fields)
  // at once, instead of one after the other as the fields are read. A null cell is fine.
  static void Prefetch(const Spatial3DCell* cell) {
    const char* lines = reinterpret_cast<const char*>(cell);
    for (size_t at = 0; at < std::min<size_t>(sizeof(Spatial3DCell), 256); at += 64) __builtin_prefetch(lines + at);
  }

  // True when stored; false when refused as a duplicate (every count raised on the way is taken
  // back).
  bool AddItem(const T& item, engine::Vector3 position, int32_t depth, bool testForDuplicate) {
    ++TotalItemAmount;
    if (Children) {
      int32_t i = ChildIndex(position);
      auto& child = (*Children)[static_cast<size_t>(i)];
      if (!child) child = CreateContainer(i);
      Prefetch(child.get());
      if (child->AddItem(item, position, depth + 1, testForDuplicate)) return true;
      --TotalItemAmount;
      if (child->TotalItemAmount == 0) Pool(std::move(child));
      return false;
    }
    if (testForDuplicate && Find(item, position, -1) >= 0) {
      --TotalItemAmount;
      return false;
    }
    Items.emplace_back(item, position);
    if (depth < MaximumDepth && static_cast<int32_t>(Items.size()) >= MaximumChildren) SubdivideSelf(depth);
    return true;
  }

  bool Contains(const T& item, engine::Vector3 position) const {
    const Spatial3DCell* cell = this;
    while (cell->Children) {
      cell = (*cell->Children)[static_cast<size_t>(cell->ChildIndex(position))].get();
      if (cell == nullptr) return false;
      Prefetch(cell);
    }
    return cell->Find(item, position, -1) >= 0;
  }

  bool RemoveItem(const T& item, engine::Vector3 position) {
    if (!Children) {
      int32_t k = Find(item, position, -1);
      if (k < 0) return false;
      Items.erase(Items.begin() + k);
      --TotalItemAmount;
      return true;
    }
    auto& child = (*Children)[static_cast<size_t>(ChildIndex(position))];
    Prefetch(child.get());
    if (!child || !child->RemoveItem(item, position)) return false;
    --TotalItemAmount;
    AfterChildLost(child);
    return true;
  }

  MoveResult MoveItem(const T& item, engine::Vector3 from, engine::Vector3 to, int32_t depth, bool testForDuplicate) {
    if (Children) {
      int32_t i = ChildIndex(from);
      auto& child = (*Children)[static_cast<size_t>(i)];
      Prefetch(child.get());  // while the index of `to` is worked out
      if (i == ChildIndex(to)) {
        if (!child) return MoveResult::NotFound;
        MoveResult r = child->MoveItem(item, from, to, depth + 1, testForDuplicate);
        if (r == MoveResult::Merged) {
          // The subtree lost an entry: lower this count too, as a removal does.
          --TotalItemAmount;
          AfterChildLost(child);
        }
        return r;
      }
      if (!RemoveItem(item, from)) return MoveResult::NotFound;
      return AddItem(item, to, depth, testForDuplicate) ? MoveResult::Moved : MoveResult::Merged;
    }
    int32_t k = Find(item, from, -1);
    if (k < 0) return MoveResult::NotFound;
    if (testForDuplicate && Find(item, to, k) >= 0) {
      Items.erase(Items.begin() + k);
      --TotalItemAmount;
      return MoveResult::Merged;
    }
    Items[static_cast<size_t>(k)] = ItemEntry(item, to);
    return MoveResult::Moved;
  }

  int32_t GetDepth() const {
    if (!Children) return 1;
    int32_t deepest = 0;
    for (const auto& c : *Children) {
      if (c) deepest = std::max(deepest, c->GetDepth());
    }
    return 1 + deepest;
  }
  int32_t GetCellCount() const {
    int32_t count = 1;
    if (Children) {
      for (const auto& c : *Children) {
        if (c) count += c->GetCellCount();
      }
    }
    return count;
  }

 private:
  struct SharedPools {
    std::vector<std::unique_ptr<Spatial3DCell>> cells;
    std::vector<std::unique_ptr<ChildArray>> arrays;
  };
  static SharedPools& Pools() { return sys::Singleton<SharedPools>::I(); }

  static std::unique_ptr<ChildArray> GetChildArray() {
    auto& pool = Pools().arrays;
    if (pool.empty()) return std::make_unique<ChildArray>();
    auto array = std::move(pool.back());
    pool.pop_back();
    return array;
  }
  static void Pool(std::unique_ptr<ChildArray> array) {
    auto& pool = Pools().arrays;
    if (static_cast<int32_t>(pool.size()) >= MaxChildArrayPoolItems) return;
    for (auto& c : *array) {
      if (c) Pool(std::move(c));
      c.reset();
    }
    pool.push_back(std::move(array));
  }

  // The grid column of coordinate v on axis a: the last whose lower cut is at most v (0 below
  // the first). The quotient only guesses it; the stored cuts decide, so the guess's rounding
  // never matters.
  [[gnu::always_inline]] int32_t AxisIndex(int a, float v) const {
    const auto& c = cuts_[static_cast<size_t>(a)];
    float f = (v - c[0]) * inverseStep_[static_cast<size_t>(a)];
    int32_t k = f >= 4.0f ? 4 : (f > 0.0f ? static_cast<int32_t>(f) : 0);
    while (k > 0 && v < c[static_cast<size_t>(k)]) --k;
    while (k < 4 && v >= c[static_cast<size_t>(k + 1)]) ++k;
    return k;
  }
  void SetInverseSteps() {
    for (size_t a = 0; a < 3; ++a) inverseStep_[a] = SubdivisionAmount / (cuts_[a][5] - cuts_[a][0]);
  }

  void SetEvenCuts() {
    for (int a = 0; a < 3; ++a) {
      float step = (end_[a] - start_[a]) / SubdivisionAmount;
      for (int k = 1; k < 5; ++k) cuts_[a][static_cast<size_t>(k)] = start_[a] + step * static_cast<float>(k);
      cuts_[a][0] = start_[a];
      cuts_[a][5] = end_[a];
    }
    SetInverseSteps();
  }

  std::unique_ptr<Spatial3DCell> CreateContainer(int32_t index) {
    engine::Vector3 start, end;
    ChildBox(index, start, end);
    return GetCell(start, end, false);
  }

  void SubdivideSelf(int32_t depth) {
    Children = GetChildArray();
    if (!cutsAround_) SetEvenCuts();
    for (const ItemEntry& e : Items) {
      int32_t i = ChildIndex(e.Position);
      auto& child = (*Children)[static_cast<size_t>(i)];
      if (!child) child = CreateContainer(i);
      child->AddItem(e.Item, e.Position, depth + 1, false);
    }
    Items.clear();
  }

  void MergeChildren() {
    for (auto& c : *Children) {
      if (!c) continue;
      Items.insert(Items.end(), c->Items.begin(), c->Items.end());
      c->Items.clear();
    }
    Pool(std::move(Children));
    Children.reset();
  }

  void AfterChildLost(std::unique_ptr<Spatial3DCell>& child) {
    if (TotalItemAmount < MinimumChildren) {
      MergeChildren();
    } else if (child->TotalItemAmount == 0) {
      Pool(std::move(child));
      child.reset();
    }
  }

  int32_t Find(const T& item, engine::Vector3 p, int32_t skip) const {
    for (size_t k = 0; k < Items.size(); ++k) {
      if (static_cast<int32_t>(k) != skip && (Items[k].Position - p).sqrMagnitude() < 9.99999944e-11f && Items[k].Item == item)
        return static_cast<int32_t>(k);
    }
    return -1;
  }

  engine::Vector3 start_, end_;
  std::array<std::array<float, 6>, 3> cuts_{};
  std::array<float, 3> inverseStep_{};
  bool cutsAround_ = false;  // cuts_ were set around a box (SetCutsAround) rather than evenly
};

}  // namespace Stagio_Tools::Collections::Internals
