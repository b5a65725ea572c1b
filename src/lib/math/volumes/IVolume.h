#pragma once
// A region of space that answers three questions: does it hold a point, may it share a point
// with an axis-aligned box (start = minimum corner, end = maximum corner, never swapped), does it
// hold the whole box. Volumes are small values; combinators hold their parts by value with their
// concrete types, so composing and querying allocates nothing.
#include "engine/math/Vector3.h"

namespace Stagio_Tools::Core {

class IVolume {
 public:
  virtual bool ContainsAabb(engine::Vector3 start, engine::Vector3 end) const = 0;
  virtual bool ContainsPoint(engine::Vector3 point) const = 0;
  virtual bool IntersectsAabb(engine::Vector3 start, engine::Vector3 end) const = 0;

 protected:
  IVolume() = default;
  IVolume(const IVolume&) = default;
  IVolume& operator=(const IVolume&) = default;
  ~IVolume() = default;
};

}  // namespace Stagio_Tools::Core
