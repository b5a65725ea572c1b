#pragma once
// Items stored at points. Implementations also offer `ShapeCast(shape)` (a lazily walked range of
// the items whose position the volume contains, for any concrete volume type) and begin()/end()
// over every item; a walk fails with InvalidOperationException at its next step once the
// collection changed.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace Stagio_Tools::Collections {

template <class T>
class IPoint3DCollection {
 public:
  virtual ~IPoint3DCollection() = default;
  virtual bool AllowsDuplicates() const = 0;
  virtual int32_t Count() const = 0;
  virtual void Add(const T& item, engine::Vector3 position) = 0;
  virtual void Clear() = 0;
  virtual bool Contains(const T& item, engine::Vector3 position) const = 0;
  virtual bool MoveItem(const T& item, engine::Vector3 from, engine::Vector3 to) = 0;
  virtual bool Remove(const T& item, engine::Vector3 position) = 0;
};

}  // namespace Stagio_Tools::Collections
