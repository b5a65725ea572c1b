/*
 * Interface for a spatial collection in which an entry is addressed by its item together with its
 * box, so callers must remember the box they stored.
 */
#pragma once
// Items stored with axis-aligned boxes.
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"

namespace Stagio_Tools::Collections {

template <class T>
class IBounds3DCollection {
 public:
  virtual ~IBounds3DCollection() = default;
  virtual int32_t Count() const = 0;
  virtual void Add(const T& item, const engine::Bounds& bounds) = 0;
  virtual void Clear() = 0;
  virtual bool Contains(const T& item, const engine::Bounds& bounds) const = 0;
  // Returns a list of its own and is not const, so a search may update internal state.
  virtual std::vector<T> FindInBounds(const engine::Bounds& bounds) = 0;
  virtual std::vector<T> FindInRadius(engine::Vector3 center, float radius) = 0;
  virtual bool MoveItem(const T& item, const engine::Bounds& oldBounds, const engine::Bounds& newBounds) = 0;
  virtual bool Remove(const T& item, const engine::Bounds& bounds) = 0;
};

}  // namespace Stagio_Tools::Collections
