#pragma once
// The points in neither shape. The box answers agree with that: a box may hold such a point
// unless one shape contains all of it, and lies wholly outside both when neither shape intersects
// it. The second shape is not asked once the first answer settles the result.
#include "lib/math/volumes/IVolume.h"

namespace Stagio_Tools::Core {

template <class T1, class T2>
struct VolumeDifference final : IVolume {
  T1 shape1;
  T2 shape2;

  VolumeDifference(T1 shape1_, T2 shape2_) : shape1(shape1_), shape2(shape2_) {}

  bool ContainsAabb(engine::Vector3 start, engine::Vector3 end) const override {
    return !shape1.IntersectsAabb(start, end) && !shape2.IntersectsAabb(start, end);
  }
  bool ContainsPoint(engine::Vector3 point) const override { return !shape1.ContainsPoint(point) && !shape2.ContainsPoint(point); }
  bool IntersectsAabb(engine::Vector3 start, engine::Vector3 end) const override {
    return !shape1.ContainsAabb(start, end) && !shape2.ContainsAabb(start, end);
  }
};

}  // namespace Stagio_Tools::Core
