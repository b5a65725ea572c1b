/*
 * Keeps items with a centre and a radius in one vector and scans it for lookups and queries alike.
 * A private search yields the index of the first equal entry, and adding, removing and moving
 * build on it. Changes that take effect are reported to the guard shared with the iterators;
 * refused adds and failed lookups are not.
 */
#pragma once
// Items with spheres in a plain list. Entries are equal when the positions, then the radii
// (relatively), are approximately equal and then the items equal; equal adds are ignored.
#include <iterator>
#include <vector>

#include "engine/math/Mathf.h"
#include "lib/collections/spatial/ChangeGuard.h"
#include "lib/collections/spatial/ISphere3DCollection.h"

namespace Stagio_Tools::Collections {

template <class T>
class Simple3DSphereCollection final : public ISphere3DCollection<T> {
 public:
  struct ItemEntry {
    T Item;
    engine::Vector3 Position;
    float Radius;
    bool Equals(const T& other, engine::Vector3 position, float radius) const {
      return Position == position && engine::Mathf::Approximately(Radius, radius) && Item == other;
    }
  };

  int32_t Count() const override { return static_cast<int32_t>(items_.size()); }
  void Add(const T& item, engine::Vector3 position, float radius) override {
    if (Contains(item, position, radius)) return;
    items_.push_back({item, position, radius});
    guard_.Changed();
  }
  void Clear() override {
    items_.clear();
    guard_.Changed();
  }
  bool Contains(const T& item, engine::Vector3 position, float radius) const override {
    return Find(item, position, radius) >= 0;
  }
  bool Remove(const T& item, engine::Vector3 position, float radius) override {
    int32_t i = Find(item, position, radius);
    if (i < 0) return false;
    // Filling the gap with the last entry avoids shifting the tail, at the price of list order.
    items_[static_cast<size_t>(i)] = items_.back();
    items_.pop_back();
    guard_.Changed();
    return true;
  }
  bool MoveAndResizeItem(const T& item, engine::Vector3 oldPosition, float oldRadius, engine::Vector3 newPosition,
                         float newRadius) override {
    int32_t i = Find(item, oldPosition, oldRadius);
    if (i < 0) return false;
    // Replaces the whole entry in its place, so the stored item also becomes the one passed in.
    items_[static_cast<size_t>(i)] = {item, newPosition, newRadius};
    guard_.Changed();
    return true;
  }
  // Spheres overlapping or touching the query box.
  std::vector<T> FindInBounds(const engine::Bounds& bounds) override {
    searchCache_.clear();
    for (const ItemEntry& e : items_) {
      // Compares the distance from the sphere's centre to the box with its radius, both squared to
      // avoid a root: 3 away with radius 3 gives 9 <= 9, a touch.
      if (bounds.SqrDistance(e.Position) <= e.Radius * e.Radius) searchCache_.push_back(e.Item);
    }
    return searchCache_;
  }
  // Spheres overlapping or touching the query ball.
  std::vector<T> FindInRadius(engine::Vector3 center, float radius) override {
    searchCache_.clear();
    for (const ItemEntry& e : items_) {
      engine::Vector3 d = center - e.Position;
      // Two balls meet when their centres are no farther apart than the radii together: radii 1
      // and 2 with centres 3 apart give 9 <= 9.
      float r = e.Radius + radius;
      if (d.x * d.x + d.y * d.y + d.z * d.z <= r * r) searchCache_.push_back(e.Item);
    }
    return searchCache_;
  }

  using iterator = GuardedListIterator<ItemEntry, T, &ItemEntry::Item>;
  iterator begin() const { return iterator(&items_, &guard_, 0); }
  iterator end() const { return iterator(&items_, &guard_, items_.size()); }

 private:
  // Returns -1 when nothing matches. An index found here is good only until the list next changes.
  int32_t Find(const T& item, engine::Vector3 position, float radius) const {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].Equals(item, position, radius)) return static_cast<int32_t>(i);
    }
    return -1;
  }

  std::vector<ItemEntry> items_;
  // Kept between queries to reuse its capacity. Both queries overwrite it, so they must not
  // overlap on one collection.
  std::vector<T> searchCache_;
  ChangeGuard guard_;
};

}  // namespace Stagio_Tools::Collections
