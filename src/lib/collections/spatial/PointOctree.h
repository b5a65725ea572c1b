#pragma once
// A point collection of fixed extent over an octree built for many small updates: inner nodes are
// records of 10 integers in one array (parent, subtree count, eight child references: 0 empty,
// > 0 a node offset, < 0 the leaf ~ref), leaves are records in one array, both kept dense by
// moving the last record into a freed place. A full leaf splits into a node (down to depth 16,
// where its entry array grows instead); a node whose subtree falls below 32 entries folds back
// into one leaf. Entry arrays (64, 128, 256 places) and query work stacks are recycled through
// caches shared by every octree of the item type, so steady use allocates nothing.
//
// Positions are equal within 1e-5 (squared distance below 9.99999944e-11); a coordinate on a
// centre plane belongs to the lower child. Non-finite positions are refused like positions outside
// the box. Without duplicates, moving an entry onto an equal one drops the moved entry.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "lib/collections/pooling/GlobalListPool.h"
#include "lib/collections/spatial/IPoint3DCollection.h"
#include "lib/collections/spatial/PrefetchLines.h"
#include "lib/math/volumes/VolumeAll.h"
#include "runtime/core/Exceptions.h"
#include "runtime/core/StaticState.h"

namespace Stagio_Tools::Collections {

template <class T>
class PointOctree final : public IPoint3DCollection<T> {
 public:
  static constexpr int32_t NodeSize = 10;
  static constexpr int32_t ChildIndexOffset = 2;
  static constexpr int32_t InitialNodeCapacity = 64;
  static constexpr int32_t InitialLeafCapacity = 64;
  static constexpr int32_t DefaultLeafCapacity = 64;
  static constexpr int32_t LeafCacheHierarchySize = 3;
  static constexpr int32_t MaxDepth = 16;
  static constexpr int32_t NodeCollapseCount = 32;

  struct ItemEntry {
    T item{};
    engine::Vector3 Position;
    ItemEntry() = default;
    ItemEntry(T item_, engine::Vector3 position) : item(std::move(item_)), Position(position) {}
  };
  struct OctreeLeaf {
    int32_t Parent = 0;
    std::vector<ItemEntry> Content;  // its size is the array's length
    int32_t Count = 0;
  };
  struct CastPathEntry {
    int32_t Index = 0;
    int32_t ChildIndex = 0;
    bool Flag = false;
    engine::Vector3 LocalMin;
    engine::Vector3 HalfSize;
    // The node's slots after ChildIndex still to visit (bit s for slot s).
    uint8_t Pending = 0;
  };

  PointOctree(engine::Vector3 center, engine::Vector3 size, bool allowDuplicates)
      : PointOctree(center, size, InitialNodeCapacity, InitialLeafCapacity, allowDuplicates) {}
  PointOctree(engine::Vector3 center, engine::Vector3 size, int32_t capacity, bool allowDuplicates)
      : PointOctree(center, size, Records(capacity), Records(capacity), allowDuplicates) {}
  PointOctree(const PointOctree&) = delete;
  PointOctree& operator=(const PointOctree&) = delete;
  ~PointOctree() override { Clear(); }

  bool AllowsDuplicates() const override { return allowDuplicates_; }
  int32_t Count() const override { return nodes_[1]; }

  // Outside the box (faces included) or not finite: ArgumentOutOfRangeException ("position").
  void Add(const T& item, engine::Vector3 position) override {
    if (!Inside(position)) throw sys::ArgumentOutOfRangeException("position");
    ++version_;
    AddToNode(ItemEntry(item, position), 0, 0, min_, size_ * 0.5f, !allowDuplicates_);
  }

  void Clear() override {
    ++version_;
    for (int32_t i = 0; i < leafCount_; ++i) {
      CacheContentArray(std::move(leafs_[static_cast<size_t>(i)].Content));
      leafs_[static_cast<size_t>(i)] = OctreeLeaf();
    }
    nodeCount_ = 1;
    leafCount_ = 0;
    for (int32_t k = 0; k < NodeSize; ++k) nodes_[static_cast<size_t>(k)] = 0;
  }

  bool Contains(const T& item, engine::Vector3 position) const override {
    if (!Inside(position)) return false;
    int32_t parent, slot;
    int32_t leaf = FindLeaf(position, parent, slot);
    return leaf >= 0 && FindEntry(leaf, item, position, -1) >= 0;
  }

  bool Remove(const T& item, engine::Vector3 position) override {
    if (!Inside(position)) return false;
    ++version_;
    int32_t parent, slot;
    int32_t leaf = FindLeaf(position, parent, slot);
    if (leaf < 0) return false;
    int32_t k = FindEntry(leaf, item, position, -1);
    if (k < 0) return false;
    RemoveEntry(leaf, k, parent, slot);
    return true;
  }

  bool MoveItem(const T& item, engine::Vector3 from, engine::Vector3 to) override {
    if (!Inside(from) || !Inside(to)) return false;
    ++version_;
    int32_t parent, slot;
    bool sameLeaf;
    int32_t leaf = FindLeaf(from, to, parent, slot, sameLeaf);
    if (leaf < 0) return false;
    int32_t k = FindEntry(leaf, item, from, -1);
    if (k < 0) return false;
    if (sameLeaf) {
      // Within one leaf: an equal entry already at `to` takes the moved one's place.
      if (!allowDuplicates_ && FindEntry(leaf, item, to, k) >= 0) {
        RemoveEntry(leaf, k, parent, slot);
      } else {
        leafs_[static_cast<size_t>(leaf)].Content[static_cast<size_t>(k)] = ItemEntry(item, to);
      }
      return true;
    }
    RemoveEntry(leaf, k, parent, slot);
    AddToNode(ItemEntry(item, to), 0, 0, min_, size_ * 0.5f, !allowDuplicates_);
    return true;
  }

  // Does nothing; the tests walk the records themselves.
  void TestIntegrity() const {}

  // Read-only views of the records, for inspection.
  const std::vector<int32_t>& Nodes() const { return nodes_; }
  int32_t NodeCount() const { return nodeCount_; }
  int32_t LeafCount() const { return leafCount_; }
  const OctreeLeaf& Leaf(int32_t index) const { return leafs_[static_cast<size_t>(index)]; }
  engine::Vector3 Min() const { return min_; }
  engine::Vector3 Size() const { return size_; }

  // The items whose position the volume contains: depth first, children in slot order, entries
  // of a leaf in array order; read lazily, failing at the next item once the octree changed.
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
      iterator(const iterator& o) = default;
      iterator& operator=(const iterator& o) = default;
      ~iterator() {
        if (stack_.capacity() > 0) Caches().castPath.push_back(std::move(stack_));
      }
      const T& operator*() const { return current_->item; }
      iterator& operator++() {
        // The common step, the next tested entry of the current leaf, stays inline.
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
      // Entries of a partly covered leaf are tested this many at a time, ahead of being yielded.
      static constexpr int32_t BatchSize = 64;
      // The walk over the nodes runs this many leaves ahead of the entries being read, and starts
      // fetching each leaf's entries as it queues the leaf, so that reading finds them arrived.
      static constexpr uint32_t Lookahead = 16;
      struct QueuedLeaf {
        int32_t leaf;
        bool inside;
      };

      iterator(const PointOctree* tree, const TShape* shape) : tree_(tree), shape_(shape), version_(tree->version_) {
        auto& cache = Caches().castPath;
        if (!cache.empty()) {
          stack_ = std::move(cache.back());
          cache.pop_back();
        }
        stack_.clear();
        stack_.reserve(MaxDepth + 1);
        localMin_ = tree->min_;
        halfSize_ = tree->size_ * 0.5f;
        inside_ = shape->ContainsAabb(localMin_, localMin_ + tree->size_);
        EnterNode();
        Advance();
      }
      void Finish() {
        Caches().castPath.push_back(std::move(stack_));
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

      // Makes node_ current from its first slot, its children's boxes tested at once.
      void EnterNode() {
        const int32_t* refs = tree_->nodes_.data() + node_ + ChildIndexOffset;
        uint32_t pending = 0;
        for (int32_t s = 0; s < 8; ++s) pending |= static_cast<uint32_t>(refs[s] != 0) << s;
        if (!inside_) {
          // Without branching on each answer: which children meet the shape is unpredictable.
          uint32_t meets = 0;
          for (int32_t s = 0; s < 8; ++s) {
            engine::Vector3 childMin = ChildMin(localMin_, halfSize_, s);
            meets |= static_cast<uint32_t>(shape_->IntersectsAabb(childMin, childMin + halfSize_)) << s;
          }
          pending &= meets;
        }
        pending_ = static_cast<uint8_t>(pending);
      }
      void Pop() {
        const CastPathEntry e = stack_.back();
        stack_.pop_back();
        node_ = e.Index;
        inside_ = e.Flag;
        localMin_ = e.LocalMin;
        halfSize_ = e.HalfSize;
        pending_ = e.Pending;
      }
      // The walk over the nodes, up to the next leaf that meets the shape; false once done.
      bool WalkToLeaf(QueuedLeaf& next) {
        while (true) {
          if (pending_ == 0) {
            if (stack_.empty()) return false;
            Pop();
            continue;
          }
          int32_t s = std::countr_zero(static_cast<uint32_t>(pending_));
          pending_ = static_cast<uint8_t>(pending_ & (pending_ - 1));
          int32_t ref = tree_->nodes_[static_cast<size_t>(node_ + ChildIndexOffset + s)];
          if (ref == 0) continue;  // the octree changed since the node was entered
          engine::Vector3 childMin = ChildMin(localMin_, halfSize_, s);
          bool childInside = inside_ || shape_->ContainsAabb(childMin, childMin + halfSize_);
          if (ref < 0) {
            next = {~ref, childInside};
            tree_->PrefetchEntries(~ref);
            return true;
          }
          stack_.push_back({node_, ChildIndexOffset + s, inside_, localMin_, halfSize_, pending_});
          inside_ = childInside;
          node_ = ref;
          localMin_ = childMin;
          halfSize_ = halfSize_ * 0.5f;
          EnterNode();
        }
      }
      void FillQueue() {
        while (!walkDone_ && tail_ - head_ < Lookahead) {
          if (!WalkToLeaf(queue_[tail_ % Lookahead])) {
            walkDone_ = true;
            return;
          }
          ++tail_;
        }
      }

      void Advance() {
        current_ = nullptr;
        while (true) {
          if (batchAt_ < batchEnd_) {
            CheckVersion();
            current_ = batch_[batchAt_++];
            return;
          }
          if (leaf_ >= 0) {
            const OctreeLeaf& l = tree_->leafs_[static_cast<size_t>(leaf_)];
            if (entry_ < l.Count) {
              if (leafInside_) {
                CheckVersion();
                current_ = &l.Content[static_cast<size_t>(entry_++)];
                return;
              }
              // Tests without branching on each answer: which entries pass is unpredictable.
              // The pointers stay valid while the version does, which each step checks first.
              const ItemEntry* content = l.Content.data();
              int32_t end = std::min(l.Count, entry_ + BatchSize), n = 0;
              for (int32_t k = entry_; k < end; ++k) {
                batch_[n] = content + k;
                n += shape_->ContainsPoint(content[k].Position) ? 1 : 0;
              }
              entry_ = end;
              batchAt_ = 0;
              batchEnd_ = n;
              continue;
            }
            leaf_ = -1;
          }
          FillQueue();
          if (head_ == tail_) return Finish();
          const QueuedLeaf& q = queue_[head_++ % Lookahead];
          leaf_ = q.leaf;
          leafInside_ = q.inside;
          entry_ = 0;
        }
      }

      const PointOctree* tree_ = nullptr;
      const TShape* shape_ = nullptr;
      int32_t version_ = 0;
      // The walk over the nodes.
      std::vector<CastPathEntry> stack_;
      int32_t node_ = 0;
      uint8_t pending_ = 0;
      bool inside_ = false, walkDone_ = false;
      engine::Vector3 localMin_, halfSize_;
      // Leaves found by the walk and not yet read.
      uint32_t head_ = 0, tail_ = 0;
      QueuedLeaf queue_[Lookahead];
      // The leaf being read, and its entries that passed the test.
      int32_t leaf_ = -1, entry_ = 0;
      bool leafInside_ = false;
      int32_t batchAt_ = 0, batchEnd_ = 0;
      const ItemEntry* batch_[BatchSize];
      const ItemEntry* current_ = nullptr;
    };
    iterator begin() const { return iterator(tree_, &shape_); }
    iterator end() const { return iterator(); }

   private:
    friend class PointOctree;
    Cast(const PointOctree* tree, TShape shape) : tree_(tree), shape_(shape) {}
    const PointOctree* tree_;
    TShape shape_;
  };
  template <class TShape>
  Cast<TShape> ShapeCast(TShape shape) const {
    return Cast<TShape>(this, shape);
  }

  // Every item: leaves in array order, entries in leaf order.
  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;
    using pointer = const T*;
    using reference = const T&;
    iterator() = default;
    const T& operator*() const {
      if (version_ != tree_->version_) throw sys::InvalidOperationException("The octree was modified after the enumerator was created.");
      return tree_->leafs_[static_cast<size_t>(leaf_)].Content[static_cast<size_t>(entry_)].item;
    }
    iterator& operator++() {
      ++entry_;
      Settle();
      return *this;
    }
    bool operator==(const iterator& o) const { return leaf_ == o.leaf_ && entry_ == o.entry_; }

   private:
    friend class PointOctree;
    iterator(const PointOctree* tree, int32_t leaf) : tree_(tree), version_(tree->version_), leaf_(leaf) { Settle(); }
    void Settle() {
      if (version_ != tree_->version_) throw sys::InvalidOperationException("The octree was modified after the enumerator was created.");
      while (leaf_ < tree_->leafCount_ && entry_ >= tree_->leafs_[static_cast<size_t>(leaf_)].Count) {
        ++leaf_;
        entry_ = 0;
      }
    }
    const PointOctree* tree_ = nullptr;
    int32_t version_ = 0;
    int32_t leaf_ = 0, entry_ = 0;
  };
  iterator begin() const { return iterator(this, 0); }
  iterator end() const {
    iterator e;
    e.leaf_ = leafCount_;
    return e;
  }

 private:
  // The shared recycled arrays of this item type.
  struct SharedCaches {
    std::vector<std::vector<ItemEntry>> content[LeafCacheHierarchySize];
    std::vector<std::vector<CastPathEntry>> castPath;
  };
  static SharedCaches& Caches() { return sys::Singleton<SharedCaches>::I(); }

  PointOctree(engine::Vector3 center, engine::Vector3 size, int32_t nodeRecords, int32_t leafRecords, bool allowDuplicates)
      : allowDuplicates_(allowDuplicates),
        leafs_(static_cast<size_t>(leafRecords)),
        min_(center - size * 0.5f),
        size_(size),
        nodes_(static_cast<size_t>(nodeRecords) * NodeSize, 0) {}

  static int32_t Records(int32_t capacity) {
    if (capacity < 0) throw sys::ArgumentOutOfRangeException("capacity");
    return capacity / DefaultLeafCapacity + 1;
  }

  bool Inside(engine::Vector3 p) const {
    engine::Vector3 max = min_ + size_;
    return p.x >= min_.x && p.x <= max.x && p.y >= min_.y && p.y <= max.y && p.z >= min_.z && p.z <= max.z;
  }

  static int32_t Slot(engine::Vector3 p, engine::Vector3 localMin, engine::Vector3 halfSize) {
    engine::Vector3 mid = localMin + halfSize;
    return 4 * (p.x > mid.x) + 2 * (p.y > mid.y) + (p.z > mid.z);
  }
  static engine::Vector3 ChildMin(engine::Vector3 localMin, engine::Vector3 halfSize, int32_t slot) {
    return {(slot & 4) ? localMin.x + halfSize.x : localMin.x, (slot & 2) ? localMin.y + halfSize.y : localMin.y,
            (slot & 1) ? localMin.z + halfSize.z : localMin.z};
  }
  void PrefetchEntries(int32_t leaf) const {
    const OctreeLeaf& l = leafs_[static_cast<size_t>(leaf)];
    // Past 16 lines the hardware's own streaming has caught up.
    Internals::PrefetchLines(l.Content.data(), std::min<size_t>(static_cast<size_t>(l.Count) * sizeof(ItemEntry), 1024));
  }
  static bool SamePosition(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

  int32_t& Node(int32_t index) { return nodes_[static_cast<size_t>(index)]; }
  int32_t Node(int32_t index) const { return nodes_[static_cast<size_t>(index)]; }

  // The leaf a descent by the position reaches, or -1; with the node and slot that refer to it.
  int32_t FindLeaf(engine::Vector3 p, int32_t& parent, int32_t& slot) const {
    bool same;
    return FindLeaf(p, p, parent, slot, same);
  }
  // The same for `p`, telling whether a descent by `q` reaches that leaf too (one descent for both).
  int32_t FindLeaf(engine::Vector3 p, engine::Vector3 q, int32_t& parent, int32_t& slot, bool& same) const {
    int32_t node = 0;
    engine::Vector3 localMin = min_, halfSize = size_ * 0.5f;
    same = true;
    while (true) {
      int32_t s = Slot(p, localMin, halfSize);
      same = same && Slot(q, localMin, halfSize) == s;
      int32_t ref = Node(node + ChildIndexOffset + s);
      if (ref == 0) return -1;
      if (ref < 0) {
        parent = node;
        slot = s;
        PrefetchEntries(~ref);
        return ~ref;
      }
      localMin = ChildMin(localMin, halfSize, s);
      halfSize = halfSize * 0.5f;
      node = ref;
    }
  }

  // The first entry of the leaf at the same position with an equal item, `skip` excepted.
  int32_t FindEntry(int32_t leaf, const T& item, engine::Vector3 p, int32_t skip) const {
    const OctreeLeaf& l = leafs_[static_cast<size_t>(leaf)];
    for (int32_t k = 0; k < l.Count; ++k) {
      const ItemEntry& e = l.Content[static_cast<size_t>(k)];
      if (k != skip && SamePosition(e.Position, p) && e.item == item) return k;
    }
    return -1;
  }

  void LowerCounts(int32_t node) {
    while (true) {
      --Node(node + 1);
      if (node == 0) return;
      node = Node(node);
    }
  }

  void AddToNode(ItemEntry entry, int32_t index, int32_t depth, engine::Vector3 localMin, engine::Vector3 halfSize,
                 bool testForDuplicate) {
    while (true) {
      int32_t s = Slot(entry.Position, localMin, halfSize);
      ++Node(index + 1);
      int32_t ref = Node(index + ChildIndexOffset + s);
      if (ref == 0) {
        int32_t leafRef = AddLeaf(index, std::move(entry));
        Node(index + ChildIndexOffset + s) = leafRef;
        return;
      }
      if (ref > 0) {
        localMin = ChildMin(localMin, halfSize, s);
        halfSize = halfSize * 0.5f;
        ++depth;
        index = ref;
        continue;
      }
      int32_t li = ~ref;
      if (testForDuplicate && FindEntry(li, entry.item, entry.Position, -1) >= 0) {
        LowerCounts(index);
        return;
      }
      OctreeLeaf& leaf = leafs_[static_cast<size_t>(li)];
      if (leaf.Count < static_cast<int32_t>(leaf.Content.size())) {
        leaf.Content[static_cast<size_t>(leaf.Count++)] = std::move(entry);
        return;
      }
      if (depth >= MaxDepth) {
        leaf.Content = ExpandContentArray(std::move(leaf.Content));
        leaf.Content[static_cast<size_t>(leaf.Count++)] = std::move(entry);
        return;
      }
      std::vector<ItemEntry> old = std::move(leaf.Content);
      int32_t oldCount = leaf.Count;
      RemoveLeaf(li);
      int32_t node = AddNode(index);
      Node(index + ChildIndexOffset + s) = node;
      ++depth;
      localMin = ChildMin(localMin, halfSize, s);
      halfSize = halfSize * 0.5f;
      for (int32_t k = 0; k < oldCount; ++k) AddToNode(old[static_cast<size_t>(k)], node, depth, localMin, halfSize, false);
      CacheContentArray(std::move(old));
      index = node;
    }
  }

  std::vector<ItemEntry> TakeContentArray(size_t length) {
    for (int32_t c = 0; c < LeafCacheHierarchySize; ++c) {
      if (length != static_cast<size_t>(DefaultLeafCapacity) << c) continue;
      auto& cache = Caches().content[c];
      if (cache.empty()) break;
      std::vector<ItemEntry> array = std::move(cache.back());
      cache.pop_back();
      return array;
    }
    return std::vector<ItemEntry>(length);
  }

  int32_t PlaceLeaf(int32_t parent, std::vector<ItemEntry> content, int32_t count) {
    if (leafCount_ == static_cast<int32_t>(leafs_.size())) leafs_.resize(std::max<size_t>(1, leafs_.size() * 2));
    OctreeLeaf& leaf = leafs_[static_cast<size_t>(leafCount_)];
    leaf.Parent = parent;
    leaf.Content = std::move(content);
    leaf.Count = count;
    return ~leafCount_++;
  }

  int32_t AddLeaf(int32_t parent, ItemEntry entry) {
    std::vector<ItemEntry> array = TakeContentArray(DefaultLeafCapacity);
    array[0] = std::move(entry);
    return PlaceLeaf(parent, std::move(array), 1);
  }

  int32_t AddLeaf(int32_t parent, const std::vector<ItemEntry>& entries) {
    size_t length = DefaultLeafCapacity;
    while (length < entries.size()) length *= 2;
    std::vector<ItemEntry> array = TakeContentArray(length);
    for (size_t k = 0; k < entries.size(); ++k) array[k] = entries[k];
    return PlaceLeaf(parent, std::move(array), static_cast<int32_t>(entries.size()));
  }

  int32_t AddNode(int32_t parent) {
    if (static_cast<size_t>(nodeCount_) * NodeSize == nodes_.size()) nodes_.resize(std::max<size_t>(NodeSize, nodes_.size() * 2), 0);
    int32_t offset = nodeCount_ * NodeSize;
    Node(offset) = parent;
    for (int32_t k = 1; k < NodeSize; ++k) Node(offset + k) = 0;
    ++nodeCount_;
    return offset;
  }

  // The leaf's entry array must have been taken out already.
  void RemoveLeaf(int32_t i) {
    --leafCount_;
    if (i >= leafCount_) {
      leafs_[static_cast<size_t>(i)] = OctreeLeaf();
      return;
    }
    leafs_[static_cast<size_t>(i)] = std::move(leafs_[static_cast<size_t>(leafCount_)]);
    leafs_[static_cast<size_t>(leafCount_)] = OctreeLeaf();
    int32_t parent = leafs_[static_cast<size_t>(i)].Parent;
    for (int32_t s = 0; s < 8; ++s) {
      if (Node(parent + ChildIndexOffset + s) == ~leafCount_) {
        Node(parent + ChildIndexOffset + s) = ~i;
        break;
      }
    }
  }

  void RemoveNode(int32_t o) {
    --nodeCount_;
    int32_t last = nodeCount_ * NodeSize;
    if (o >= last) return;
    for (int32_t k = 0; k < NodeSize; ++k) Node(o + k) = Node(last + k);
    int32_t parent = Node(o);
    for (int32_t s = 0; s < 8; ++s) {
      if (Node(parent + ChildIndexOffset + s) == last) {
        Node(parent + ChildIndexOffset + s) = o;
        break;
      }
    }
    for (int32_t s = 0; s < 8; ++s) {
      int32_t ref = Node(o + ChildIndexOffset + s);
      if (ref > 0) Node(ref) = o;
      if (ref < 0) leafs_[static_cast<size_t>(~ref)].Parent = o;
    }
  }

  void RemoveEntry(int32_t li, int32_t k, int32_t parent, int32_t slot) {
    OctreeLeaf& leaf = leafs_[static_cast<size_t>(li)];
    if (leaf.Count > 1) {
      leaf.Content[static_cast<size_t>(k)] = std::move(leaf.Content[static_cast<size_t>(leaf.Count - 1)]);
      leaf.Content[static_cast<size_t>(leaf.Count - 1)] = ItemEntry();
      --leaf.Count;
    } else {
      Node(parent + ChildIndexOffset + slot) = 0;
      std::vector<ItemEntry> array = std::move(leaf.Content);
      RemoveLeaf(li);
      CacheContentArray(std::move(array));
    }
    LowerCounts(parent);
    if (Node(parent + 1) < NodeCollapseCount) CollapseNode(parent);
  }

  void CollapseNode(int32_t o) {
    if (o == 0) return;
    auto scratch = Pooling::GlobalListPool<ItemEntry>::Get(Node(o + 1));
    for (int32_t s = 0; s < 8; ++s) {
      int32_t ref = Node(o + ChildIndexOffset + s);
      Node(o + ChildIndexOffset + s) = 0;
      if (ref >= 0) continue;
      OctreeLeaf& leaf = leafs_[static_cast<size_t>(~ref)];
      for (int32_t k = 0; k < leaf.Count; ++k) scratch->push_back(leaf.Content[static_cast<size_t>(k)]);
      std::vector<ItemEntry> array = std::move(leaf.Content);
      RemoveLeaf(~ref);
      CacheContentArray(std::move(array));
    }
    int32_t p = Node(o);
    int32_t leafRef = AddLeaf(p, *scratch);
    for (int32_t s = 0; s < 8; ++s) {
      if (Node(p + ChildIndexOffset + s) == o) Node(p + ChildIndexOffset + s) = leafRef;
    }
    int32_t last = (nodeCount_ - 1) * NodeSize;
    RemoveNode(o);
    scratch->clear();
    Pooling::GlobalListPool<ItemEntry>::Put(std::move(scratch));
    if (p == last) p = o;
    if (Node(p + 1) < NodeCollapseCount) CollapseNode(p);
  }

  static void CacheContentArray(std::vector<ItemEntry> array) {
    for (ItemEntry& e : array) e = ItemEntry();
    for (int32_t c = 0; c < LeafCacheHierarchySize; ++c) {
      if (array.size() == static_cast<size_t>(DefaultLeafCapacity) << c) {
        Caches().content[c].push_back(std::move(array));
        return;
      }
    }
  }

  std::vector<ItemEntry> ExpandContentArray(std::vector<ItemEntry> array) {
    std::vector<ItemEntry> bigger = TakeContentArray(array.size() * 2);
    for (size_t k = 0; k < array.size(); ++k) bigger[k] = std::move(array[k]);
    CacheContentArray(std::move(array));
    return bigger;
  }

  bool allowDuplicates_;
  int32_t leafCount_ = 0;
  std::vector<OctreeLeaf> leafs_;
  engine::Vector3 min_;
  engine::Vector3 size_;
  int32_t nodeCount_ = 1;
  std::vector<int32_t> nodes_;
  int32_t version_ = 0;
};

}  // namespace Stagio_Tools::Collections
