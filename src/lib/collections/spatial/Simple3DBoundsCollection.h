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
      if (e.Bounds.SqrDistance(center) <= radius * radius) searchCache_.push_back(e.Item);
    }
    return searchCache_;
  }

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
      return owner_->items_[index_].Item;
    }
    iterator& operator++() {
      owner_->guard_.Check(version_);
      ++index_;
      return *this;
    }
    bool operator==(const iterator& o) const { return index_ == o.index_; }

   private:
    friend class Simple3DBoundsCollection;
    iterator(const Simple3DBoundsCollection* owner, size_t index) : owner_(owner), index_(index), version_(owner->guard_.version) {}
    const Simple3DBoundsCollection* owner_ = nullptr;
    size_t index_ = 0;
    int32_t version_ = 0;
  };
  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, items_.size()); }

 private:
  ItemEntry* Find(const T& item, const engine::Bounds& bounds) const {
    for (const ItemEntry& e : items_) {
      if (e.Equals(item, bounds)) return const_cast<ItemEntry*>(&e);
    }
    return nullptr;
  }

  std::vector<ItemEntry> items_;
  std::vector<T> searchCache_;
  ChangeGuard guard_;
};

}  // namespace Stagio_Tools::Collections
