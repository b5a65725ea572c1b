#pragma once
// A point collection without fixed bounds over a tree of cubic-grid cells: a cell that collects 64
// entries splits into 5 x 5 x 5 children, one that falls below 32 takes its children's entries
// back. The root box (lower faces in, upper faces out) grows by 5 around the old box when a
// position falls outside and shrinks back through the same boxes to exactly its initial one after
// removals. Positions
// that are not finite, or that only a growth beyond the float range could reach, are refused,
// as are sizes that are not positive.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "lib/collections/spatial/IPoint3DCollection.h"
#include "lib/collections/spatial/PrefetchLines.h"
#include "lib/collections/spatial/Spatial3DCell.h"
#include "lib/math/VectorUtil.h"
#include "lib/math/volumes/VolumeAll.h"
#include "runtime/core/Exceptions.h"
#include "runtime/core/StaticState.h"

namespace Stagio_Tools::Collections {

template <class T>
class Spatial3DTree final : public IPoint3DCollection<T> {
 public:
  using Cell = Internals::Spatial3DCell<T>;

  struct PathEntry {
    const Cell* cell = nullptr;
    int32_t ChildIndex = 0;
    bool Flag = false;
    // The children of `cell` after ChildIndex that meet the shape (bit i for child i).
    uint64_t Pending[2] = {0, 0};
  };

  explicit Spatial3DTree(bool allowDuplicates) : Spatial3DTree({3, 3, 3}, {0, 0, 0}, allowDuplicates) {}
  Spatial3DTree(engine::Vector3 size, engine::Vector3 center, bool allowDuplicates)
      : allowDuplicates_(allowDuplicates), center_(center), initialSize_(size) {
    if (!(size.x > 0 && size.y > 0 && size.z > 0) || !Finite(size) || !Finite(center))
      throw sys::ArgumentOutOfRangeException("size", "The size must be positive and finite.");
    root_ = InitialRoot();
  }
  Spatial3DTree(const Spatial3DTree&) = delete;
  Spatial3DTree& operator=(const Spatial3DTree&) = delete;
  ~Spatial3DTree() override { Cell::Pool(std::move(root_)); }

  engine::Vector3 Center() const { return center_; }
  engine::Vector3 InitialSize() const { return initialSize_; }
  const Cell& Root() const { return *root_; }
  bool AllowsDuplicates() const override { return allowDuplicates_; }
  int32_t Count() const override { return root_->TotalItemAmount; }
  int32_t Depth() const { return root_->GetDepth(); }
  int32_t TotalCellCount() const { return root_->GetCellCount(); }

  // A position the root cannot grow to raises ArgumentOutOfRangeException ("position").
  void Add(const T& item, engine::Vector3 position) override {
    CheckReachable(position, position, "position");
    ++version_;
    GrowToFit(position, position);
    root_->AddItem(item, position, 1, !allowDuplicates_);
  }

  void AddRange(const std::vector<T>* items, const std::vector<engine::Vector3>* positions) {
    if (items == nullptr) throw sys::ArgumentNullException("items");
    if (positions == nullptr) throw sys::ArgumentNullException("positions");
    if (items->size() != positions->size())
      throw sys::ArgumentException("The amount of items doesn't match the amount of positions.");
    if (items->empty()) return;
    engine::Bounds bounds = Core::VectorUtil::Bounds(std::span<const engine::Vector3>(*positions));
    for (engine::Vector3 p : *positions) CheckReachable(p, p, "positions");
    ++version_;
    GrowToFit(bounds.min(), bounds.max());
    // The box's corners can round outwards of the positions: make sure each one fits.
    for (engine::Vector3 p : *positions) GrowToFit(p, p);
    for (size_t i = 0; i < items->size(); ++i) root_->AddItem((*items)[i], (*positions)[i], 1, !allowDuplicates_);
  }
  void AddRange(const std::vector<T>& items, const std::vector<engine::Vector3>& positions) { AddRange(&items, &positions); }

  void Clear() override {
    ++version_;
    Cell::Pool(std::move(root_));
    grownFrom_.clear();
    root_ = InitialRoot();
  }

  bool Contains(const T& item, engine::Vector3 position) const override {
    return FitsInRoot(position) && root_->Contains(item, position);
  }

  bool Remove(const T& item, engine::Vector3 position) override {
    ++version_;
    bool removed = FitsInRoot(position) && root_->RemoveItem(item, position);
    while (CanShrink()) Shrink();
    return removed;
  }

  // A `to` the root cannot grow to raises ArgumentOutOfRangeException ("to").
  bool MoveItem(const T& item, engine::Vector3 from, engine::Vector3 to) override {
    CheckReachable(to, to, "to");
    ++version_;
    GrowToFit(to, to);
    bool moved = FitsInRoot(from) && root_->MoveItem(item, from, to, 1, !allowDuplicates_) != Cell::MoveResult::NotFound;
    while (CanShrink()) Shrink();
    return moved;
  }

  template <class TShape>
  class Cast {
   public:
    class iterator {
     public:
      using value_type = T;
      using difference_type = std::ptrdiff_t;
      using iterator_category = std::input_iterator_tag;
      using pointer = const T*;
      using reference = const T&;
      iterator() = default;
      iterator(const iterator&) = default;
      iterator& operator=(const iterator&) = default;
      ~iterator() {
        if (stack_.capacity() > 0) CastPathCache().push_back(std::move(stack_));
      }
      const T& operator*() const { return current_->Item; }
      iterator& operator++() {
        // The common step, the next tested entry of the current cell, stays inline.
        if (batchAt_ < batchEnd_) {
          CheckVersion();
          current_ = batch_[batchAt_++];
        } else {
          Advance();
        }
        return *this;
      }
      bool operator==(const iterator& o) const { return current_ == o.current_; }

     private:
      friend class Cast;
      using ItemEntry = typename Cell::ItemEntry;
      // Entries of a partly covered cell are tested this many at a time, ahead of being yielded.
      static constexpr size_t BatchSize = 64;
      // The walk over the split cells runs this many unsplit cells ahead of the entries being
      // read: it starts fetching each cell as it queues it, and the entry list of a cell half
      // the queue ahead, so that reading finds both arrived.
      static constexpr uint32_t Lookahead = 16;
      struct QueuedCell {
        const Cell* cell;
        bool inside;
      };

      iterator(const Spatial3DTree* tree, const TShape* shape) : tree_(tree), shape_(shape), version_(tree->version_) {
        auto& cache = CastPathCache();
        if (!cache.empty()) {
          stack_ = std::move(cache.back());
          cache.pop_back();
        }
        stack_.clear();
        stack_.reserve(64);
        const Cell* root = tree->root_.get();
        bool inside = shape->ContainsAabb(root->Start(), root->End());
        if (root->Children) {
          cell_ = root;
          inside_ = inside;
          Enter();
        } else {
          queue_[tail_++] = {root, inside};
          walkDone_ = true;
        }
        Advance();
      }
      void Finish() {
        CastPathCache().push_back(std::move(stack_));
        stack_ = {};
      }
      void CheckVersion() {
        if (version_ != tree_->version_) [[unlikely]]
          Fail();
      }
      [[noreturn, gnu::noinline, gnu::cold]] void Fail() {
        Finish();
        throw sys::InvalidOperationException("The enumerator has been modified since the last step and cannot be used anymore.");
      }
      void Pop() {
        const PathEntry& e = stack_.back();
        cell_ = e.cell;
        inside_ = e.Flag;
        pending_[0] = e.Pending[0];
        pending_[1] = e.Pending[1];
        stack_.pop_back();
      }
      // Makes the split cell_ current from its first child. Outside a wholly covered cell, the
      // grid's slabs are tested first on each axis: a shape that meets no part of a slab meets
      // none of the children in it, so only the children in the slabs met on all three axes are
      // tested themselves.
      void Enter() {
        pending_[0] = pending_[1] = 0;
        const auto& children = *cell_->Children;
        if (inside_) {
          for (int32_t i = 0; i < Cell::ChildCount; ++i) {
            if (children[static_cast<size_t>(i)]) pending_[i >> 6] |= uint64_t{1} << (i & 63);
          }
          return;  // every child is read: the walk's own pace fetches them
        }
        const auto& cuts = cell_->Cuts();
        engine::Vector3 start = cell_->Start(), end = cell_->End();
        uint32_t slabs[3] = {0, 0, 0};
        for (size_t q = 0; q < 5; ++q) {
          slabs[0] |= static_cast<uint32_t>(shape_->IntersectsAabb({cuts[0][q], start.y, start.z}, {cuts[0][q + 1], end.y, end.z})) << q;
          slabs[1] |= static_cast<uint32_t>(shape_->IntersectsAabb({start.x, cuts[1][q], start.z}, {end.x, cuts[1][q + 1], end.z})) << q;
          slabs[2] |= static_cast<uint32_t>(shape_->IntersectsAabb({start.x, start.y, cuts[2][q]}, {end.x, end.y, cuts[2][q + 1]})) << q;
        }
        for (uint32_t zs = slabs[2]; zs != 0; zs &= zs - 1) {
          size_t qz = static_cast<size_t>(std::countr_zero(zs));
          for (uint32_t ys = slabs[1]; ys != 0; ys &= ys - 1) {
            size_t qy = static_cast<size_t>(std::countr_zero(ys));
            for (uint32_t xs = slabs[0]; xs != 0; xs &= xs - 1) {
              size_t qx = static_cast<size_t>(std::countr_zero(xs));
              int32_t i = static_cast<int32_t>(qx + 5 * qy + 25 * qz);
              if (!children[static_cast<size_t>(i)]) continue;
              // The box ChildBox gives, without its divisions.
              bool meets = shape_->IntersectsAabb({cuts[0][qx], cuts[1][qy], cuts[2][qz]}, {cuts[0][qx + 1], cuts[1][qy + 1], cuts[2][qz + 1]});
              pending_[i >> 6] |= static_cast<uint64_t>(meets) << (i & 63);
            }
          }
        }
        // The walk reads each child met to see whether it has split: fetch them all at once.
        for (int w = 0; w < 2; ++w) {
          for (uint64_t bits = pending_[w]; bits != 0; bits &= bits - 1)
            Cell::Prefetch(children[static_cast<size_t>(w * 64 + std::countr_zero(bits))].get());
        }
      }
      // The next child to visit, or -1.
      int32_t TakePending() {
        for (int w = 0; w < 2; ++w) {
          if (pending_[w] == 0) continue;
          int32_t i = w * 64 + std::countr_zero(pending_[w]);
          pending_[w] &= pending_[w] - 1;
          return i;
        }
        return -1;
      }
      // The walk over the split cells, up to the next unsplit cell that meets the shape; false
      // once done.
      bool WalkToCell(QueuedCell& next) {
        while (true) {
          int32_t i = TakePending();
          if (i < 0) {
            if (stack_.empty()) return false;
            Pop();
            continue;
          }
          const Cell* child = (*cell_->Children)[static_cast<size_t>(i)].get();
          if (child == nullptr) continue;  // the tree changed since the cell was entered
          bool childInside = inside_;
          if (!inside_) {
            engine::Vector3 start, end;
            cell_->ChildBox(i, start, end);
            childInside = shape_->ContainsAabb(start, end);
          }
          if (!child->Children) {
            next = {child, childInside};
            return true;
          }
          stack_.push_back({cell_, i, inside_, {pending_[0], pending_[1]}});
          cell_ = child;
          inside_ = childInside;
          Enter();
        }
      }
      void FillQueue() {
        while (!walkDone_ && tail_ - head_ < Lookahead) {
          if (!WalkToCell(queue_[tail_ % Lookahead])) {
            walkDone_ = true;
            break;
          }
          ++tail_;
        }
        if (tail_ - head_ > Lookahead / 2) {
          const Cell* ahead = queue_[(head_ + Lookahead / 2) % Lookahead].cell;
          Internals::PrefetchLines(ahead->Items.data(), std::min<size_t>(ahead->Items.size() * sizeof(ItemEntry), 512));
        }
      }

      void Advance() {
        current_ = nullptr;
        // A change may have pooled or freed the cells the walk holds: fail before reading them.
        if (reading_ != nullptr || !walkDone_) CheckVersion();
        while (true) {
          if (batchAt_ < batchEnd_) {
            CheckVersion();
            current_ = batch_[batchAt_++];
            return;
          }
          if (reading_ != nullptr) {
            const auto& items = reading_->Items;
            if (entry_ < items.size()) {
              if (readingInside_) {
                CheckVersion();
                current_ = &items[entry_++];
                return;
              }
              // Tests without branching on each answer: which entries pass is unpredictable.
              // The pointers stay valid while the version does, which each step checks first.
              const ItemEntry* data = items.data();
              size_t end = std::min(items.size(), entry_ + BatchSize);
              int32_t n = 0;
              for (size_t k = entry_; k < end; ++k) {
                batch_[n] = data + k;
                n += shape_->ContainsPoint(data[k].Position) ? 1 : 0;
              }
              entry_ = end;
              batchAt_ = 0;
              batchEnd_ = n;
              continue;
            }
            reading_ = nullptr;
          }
          FillQueue();
          if (head_ == tail_) return Finish();
          const QueuedCell& q = queue_[head_++ % Lookahead];
          reading_ = q.cell;
          readingInside_ = q.inside;
          entry_ = 0;
        }
      }

      const Spatial3DTree* tree_ = nullptr;
      const TShape* shape_ = nullptr;
      int32_t version_ = 0;
      // The walk over the split cells.
      std::vector<PathEntry> stack_;
      const Cell* cell_ = nullptr;
      uint64_t pending_[2] = {0, 0};
      bool inside_ = false, walkDone_ = false;
      // Unsplit cells found by the walk and not yet read.
      uint32_t head_ = 0, tail_ = 0;
      QueuedCell queue_[Lookahead];
      // The cell being read, and its entries that passed the test.
      const Cell* reading_ = nullptr;
      size_t entry_ = 0;
      bool readingInside_ = false;
      int32_t batchAt_ = 0, batchEnd_ = 0;
      const ItemEntry* batch_[BatchSize];
      const ItemEntry* current_ = nullptr;
    };
    iterator begin() const { return iterator(tree_, &shape_); }
    iterator end() const { return iterator(); }

   private:
    friend class Spatial3DTree;
    Cast(const Spatial3DTree* tree, TShape shape) : tree_(tree), shape_(shape) {}
    const Spatial3DTree* tree_;
    TShape shape_;
  };
  template <class TShape>
  Cast<TShape> ShapeCast(TShape shape) const {
    return Cast<TShape>(this, shape);
  }

  // Every item, in the order of a shape cast with VolumeAll (the walk over the collection).
  Cast<Core::VolumeAll> All() const { return ShapeCast(Core::VolumeAll{}); }

 private:
  static std::vector<std::vector<PathEntry>>& CastPathCache() {
    return sys::Singleton<std::vector<std::vector<PathEntry>>>::I();
  }
  static bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

  std::unique_ptr<Cell> InitialRoot() const {
    engine::Vector3 start = center_ - initialSize_ * 0.5f;
    return Cell::GetCell(start, start + initialSize_, false);
  }

  static bool FitsInAabb(engine::Vector3 p, engine::Vector3 start, engine::Vector3 end) {
    return p.x >= start.x && p.y >= start.y && p.z >= start.z && p.x < end.x && p.y < end.y && p.z < end.z;
  }
  bool FitsInRoot(engine::Vector3 p) const { return FitsInAabb(p, root_->Start(), root_->End()); }

  // Refuses, before anything changes, what no growth within the float range would take in.
  void CheckReachable(engine::Vector3 lo, engine::Vector3 hi, const char* name) const {
    if (!Finite(lo) || !Finite(hi)) throw sys::ArgumentOutOfRangeException(name, "The position must be finite.");
    engine::Vector3 start = root_->Start(), end = root_->End();
    while (!FitsInAabb(lo, start, end) || !FitsInAabb(hi, start, end)) {
      engine::Vector3 size = end - start;
      start -= size * 2.0f;
      end += size * 2.0f;
      if (!Finite(start) || !Finite(end) || !Finite(end - start))
        throw sys::ArgumentOutOfRangeException(name, "The position lies beyond the range the tree can grow to.");
    }
  }

  void GrowToFit(engine::Vector3 lo, engine::Vector3 hi) {
    while (!FitsInRoot(lo) || !FitsInRoot(hi)) Grow();
  }

  void Grow() {
    grownFrom_.emplace_back(root_->Start(), root_->End());
    if (!root_->Children) {
      root_->SetCutsAround(root_->Start(), root_->End());
      return;
    }
    auto grown = Cell::GetCell(root_->Start(), root_->End(), true);
    grown->SetCutsAround(*root_);
    grown->TotalItemAmount = root_->TotalItemAmount;
    (*grown->Children)[Cell::ChildCount / 2] = std::move(root_);
    root_ = std::move(grown);
  }

  // Shrinking goes back through the boxes the root grew from, so it ends at exactly the initial
  // box: a size computed back by division would miss it by a rounding for most sizes.
  bool CanShrink() const {
    if (grownFrom_.empty()) return false;
    if (root_->Children) {
      const auto& children = *root_->Children;
      if (!children[Cell::ChildCount / 2]) return false;
      for (int32_t i = 0; i < Cell::ChildCount; ++i) {
        if (i != Cell::ChildCount / 2 && children[static_cast<size_t>(i)] && children[static_cast<size_t>(i)]->TotalItemAmount != 0)
          return false;
      }
      return true;
    }
    const auto& [start, end] = grownFrom_.back();
    for (const auto& e : root_->Items) {
      if (!FitsInAabb(e.Position, start, end)) return false;
    }
    return true;
  }

  void Shrink() {
    const auto [start, end] = grownFrom_.back();
    grownFrom_.pop_back();
    if (root_->Children) {
      auto middle = std::move((*root_->Children)[Cell::ChildCount / 2]);
      Cell::Pool(std::move(root_));
      root_ = std::move(middle);
    } else {
      root_->SetBox(start, end);
    }
    // A root that splits later keeps the box it would shrink to as its middle child.
    if (!root_->Children && !grownFrom_.empty()) root_->SetCutsAround(grownFrom_.back().first, grownFrom_.back().second);
  }

  bool allowDuplicates_;
  engine::Vector3 center_;
  engine::Vector3 initialSize_;
  std::unique_ptr<Cell> root_;
  // The root's boxes before each growth, the latest last.
  std::vector<std::pair<engine::Vector3, engine::Vector3>> grownFrom_;
  int32_t version_ = 0;
};

}  // namespace Stagio_Tools::Collections
