/*
 * Stores item and position pairs in a vector and, when duplicates are refused, mirrors them in a
 * hash set. The vector gives the walking order and is what removals, moves and shape queries scan;
 * the set answers the duplicate test, so a change has to update both. ShapeCast returns a lazy
 * range that reads the vector while it is walked and checks the change guard on each read and
 * step.
 */
#pragma once
// Items at points in a plain list; every query scans it. Entries are equal when the items are
// equal and the positions exactly equal. Without duplicates a hash set answers Contains.
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <iterator>
#include <vector>

#include "engine/math/VectorHash.h"
#include "lib/collections/spatial/ChangeGuard.h"
#include "lib/collections/spatial/IPoint3DCollection.h"

namespace Stagio_Tools::Collections {

template <class T>
class Simple3DCollection final : public IPoint3DCollection<T> {
 public:
  using Entry = std::pair<T, engine::Vector3>;

  explicit Simple3DCollection(bool allowDuplicates) : Simple3DCollection(0, allowDuplicates) {}
  // A negative capacity counts as 0. Room is reserved in the vector only; the hash set grows as
  // entries arrive.
  Simple3DCollection(int32_t capacity, bool allowDuplicates) : allowDuplicates_(allowDuplicates) {
    items_.reserve(static_cast<size_t>(capacity < 0 ? 0 : capacity));
  }

  bool AllowsDuplicates() const override { return allowDuplicates_; }
  int32_t Count() const override { return static_cast<int32_t>(items_.size()); }

  void Add(const T& item, engine::Vector3 position) override {
    if (!allowDuplicates_ && Contains(item, position)) return;
    items_.emplace_back(item, position);
    if (!allowDuplicates_) lookup_.emplace(item, position);
    guard_.Changed();
  }

  void Clear() override {
    items_.clear();
    lookup_.clear();
    guard_.Changed();
  }

  bool Contains(const T& item, engine::Vector3 position) const override {
    if (!allowDuplicates_) return lookup_.count(Entry(item, position)) > 0;
    return Find(item, position) >= 0;
  }

  bool Remove(const T& item, engine::Vector3 position) override {
    // Takes out the first match only, so with duplicates allowed the other equal entries stay. The
    // last entry then moves into the gap, which changes list order.
    int32_t i = Find(item, position);
    if (i < 0) return false;
    items_[static_cast<size_t>(i)] = items_.back();
    items_.pop_back();
    if (!allowDuplicates_) lookup_.erase(Entry(item, position));
    guard_.Changed();
    return true;
  }

  bool MoveItem(const T& item, engine::Vector3 from, engine::Vector3 to) override {
    int32_t i = Find(item, from);
    if (i < 0) return false;
    guard_.Changed();
    if (allowDuplicates_) {
      items_[static_cast<size_t>(i)].second = to;
      return true;
    }
    // The old key goes first: when `to` equals `from`, the test below would otherwise find the
    // entry itself and drop it.
    lookup_.erase(Entry(item, from));
    if (lookup_.count(Entry(item, to)) > 0) {
      // An equal entry already sits at `to`, so this one is dropped and the move still succeeds:
      // with A at p and at q, moving p to q lowers Count from 2 to 1. Unlike the swap in Remove,
      // erase keeps the order of the rest.
      items_.erase(items_.begin() + i);
      return true;
    }
    items_[static_cast<size_t>(i)].second = to;
    lookup_.emplace(item, to);
    return true;
  }

  // The items of the entries whose position the volume contains, in list order, read when walked.
  template <class TShape>
  class Cast {
   public:
    // Points at the collection and at the shape inside the Cast, so both must outlive it and stay
    // where they are.
    class iterator {
     public:
      using value_type = T;
      using difference_type = std::ptrdiff_t;
      using iterator_category = std::input_iterator_tag;
      using pointer = const T*;
      using reference = const T&;
      iterator() = default;
      const T& operator*() const {
        owner_->guard_.Check(version_);
        return owner_->items_[index_].first;
      }
      iterator& operator++() {
        owner_->guard_.Check(version_);
        ++index_;
        Settle();
        return *this;
      }
      // Compares the index alone, so both sides must come from the same Cast.
      bool operator==(const iterator& o) const { return index_ == o.index_; }

     private:
      friend class Cast;
      iterator(const Simple3DCollection* owner, const TShape* shape, size_t index)
          : owner_(owner), shape_(shape), index_(index), version_(owner->guard_.version) {
        Settle();
      }
      // Stops at the next contained position or at the list's size. With matches at 1 and 3 of
      // four entries, begin settles on 1, then steps to 3 and to 4, which equals end.
      void Settle() {
        while (index_ < owner_->items_.size() && !shape_->ContainsPoint(owner_->items_[index_].second)) ++index_;
      }
      const Simple3DCollection* owner_ = nullptr;
      const TShape* shape_ = nullptr;
      size_t index_ = 0;
      int32_t version_ = 0;
    };
    iterator begin() const { return iterator(owner_, &shape_, 0); }
    iterator end() const { return iterator(owner_, &shape_, owner_->items_.size()); }

   private:
    friend class Simple3DCollection;
    Cast(const Simple3DCollection* owner, TShape shape) : owner_(owner), shape_(shape) {}
    const Simple3DCollection* owner_;
    TShape shape_;
  };
  template <class TShape>
  Cast<TShape> ShapeCast(TShape shape) const {
    return Cast<TShape>(this, shape);
  }

  // Every item in list order.
  using iterator = GuardedListIterator<Entry, T, &Entry::first>;
  iterator begin() const { return iterator(&items_, &guard_, 0); }
  iterator end() const { return iterator(&items_, &guard_, items_.size()); }

 private:
  struct EntryHash {
    size_t operator()(const Entry& e) const { return std::hash<T>()(e.first) * 31u ^ std::hash<engine::Vector3>()(e.second); }
  };
  struct EntryEqual {
    // Uses the exact Equals because keys that compare equal must also hash equal, which an
    // approximate test could not promise.
    bool operator()(const Entry& a, const Entry& b) const { return a.first == b.first && a.second.Equals(b.second); }
  };

  int32_t Find(const T& item, engine::Vector3 position) const {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].first == item && items_[i].second.Equals(position)) return static_cast<int32_t>(i);
    }
    return -1;
  }

  std::vector<Entry> items_;
  // Holds one key per entry of items_ when duplicates are refused, and stays empty when they are
  // allowed.
  std::unordered_set<Entry, EntryHash, EntryEqual> lookup_;
  bool allowDuplicates_;
  ChangeGuard guard_;
};

}  // namespace Stagio_Tools::Collections
