/*
 * Keeps boxed items in one vector and answers lookups and overlap queries by scanning it from the
 * front. Adding, removing and moving use the same private search, so they agree on which entry is
 * meant. A change that takes effect is reported to the guard the iterators also hold; a refused
 * add or a failed removal is not.
 */
#pragma once
// Items with axis-aligned boxes in a plain list. Entries are equal when the box centres, then the
// extents, are approximately equal and then the items equal; equal adds are ignored.
#include <iterator>
#include <vector>

#include "lib/collections/spatial/ChangeGuard.h"
#include "lib/collections/spatial/IBounds3DCollection.h"

namespace Stagio_Tools::Collections {

template <class T>
class Simple3DBoundsCollection final : public IBounds3DCollection<T> {
 public:
  struct ItemEntry {
    T Item;
    engine::Bounds Bounds;
    bool Equals(const T& other, const engine::Bounds& otherBounds) const {
      // The item comparison comes last, so T's operator== runs only for entries whose box already
      // matches.
      return Bounds.center == otherBounds.center && Bounds.extents == otherBounds.extents && Item == other;
    }
  };

  int32_t Count() const override { return static_cast<int32_t>(items_.size()); }
  void Add(const T& item, const engine::Bounds& bounds) override {
    if (Contains(item, bounds)) return;
    items_.push_back({item, bounds});
    guard_.Changed();
  }
  void Clear() override {
    items_.clear();
    guard_.Changed();
  }
  bool Contains(const T& item, const engine::Bounds& bounds) const override { return Find(item, bounds) != nullptr; }
  bool Remove(const T& item, const engine::Bounds& bounds) override {
    // The last entry fills the gap, so nothing is shifted but list order changes: removing B from
    // A, B, C, D leaves A, D, C.
    ItemEntry* e = Find(item, bounds);
    if (e == nullptr) return false;
    *e = items_.back();
    items_.pop_back();
    guard_.Changed();
    return true;
  }
  bool MoveItem(const T& item, const engine::Bounds& oldBounds, const engine::Bounds& newBounds) override {
    ItemEntry* e = Find(item, oldBounds);
    if (e == nullptr) return false;
    e->Bounds = newBounds;
    guard_.Changed();
    return true;
  }
  // Boxes overlapping the query box, touching included.
  std::vector<T> FindInBounds(const engine::Bounds& bounds) override {
    searchCache_.clear();
    for (const ItemEntry& e : items_) {
      if (e.Bounds.Intersects(bounds)) searchCache_.push_back(e.Item);
    }
    return searchCache_;
  }
  // Boxes within `radius` of the centre, touching included.
  std::vector<T> FindInRadius(engine::Vector3 center, float radius) override {
    searchCache_.clear();
    for (const ItemEntry& e : items_) {
      // Squares are compared to avoid a root: with radius 2, a box at distance 2 gives 4 <= 4 and
      // is kept.
      if (e.Bounds.SqrDistance(center) <= radius * radius) searchCache_.push_back(e.Item);
    }
    return searchCache_;
  }

  using iterator = GuardedListIterator<ItemEntry, T, &ItemEntry::Item>;
  iterator begin() const { return iterator(&items_, &guard_, 0); }
  iterator end() const { return iterator(&items_, &guard_, items_.size()); }

 private:
  // Returns the first match or null. The const_cast lets Contains and the changing methods share
  // one scan; use the pointer before items_ grows or shrinks.
  ItemEntry* Find(const T& item, const engine::Bounds& bounds) const {
    for (const ItemEntry& e : items_) {
      if (e.Equals(item, bounds)) return const_cast<ItemEntry*>(&e);
    }
    return nullptr;
  }

  std::vector<ItemEntry> items_;
  // Each query overwrites this buffer and returns a copy, so two queries must not run on one
  // collection at once.
  std::vector<T> searchCache_;
  ChangeGuard guard_;
};

}  // namespace Stagio_Tools::Collections
