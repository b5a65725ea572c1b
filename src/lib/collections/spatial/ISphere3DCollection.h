/*
 * Interface for a spatial collection in which an entry is addressed by item, centre and radius
 * together; there is no lookup by item alone.
 */
#pragma once
// Items stored with spheres.
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"

namespace Stagio_Tools::Collections {

template <class T>
class ISphere3DCollection {
 public:
  virtual ~ISphere3DCollection() = default;
  virtual int32_t Count() const = 0;
  virtual void Add(const T& item, engine::Vector3 position, float radius) = 0;
  virtual void Clear() = 0;
  virtual bool Contains(const T& item, engine::Vector3 position, float radius) const = 0;
  virtual std::vector<T> FindInBounds(const engine::Bounds& bounds) = 0;
  virtual std::vector<T> FindInRadius(engine::Vector3 center, float radius) = 0;
  // Takes the old sphere to find the entry and the new one to store, so position and radius change
  // in a single call.
  virtual bool MoveAndResizeItem(const T& item, engine::Vector3 oldPosition, float oldRadius, engine::Vector3 newPosition,
                                 float newRadius) = 0;
  virtual bool Remove(const T& item, engine::Vector3 position, float radius) = 0;
};

}  // namespace Stagio_Tools::Collections
