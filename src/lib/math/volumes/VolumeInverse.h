/*
 * Wraps a copy of a volume and negates its answers, with the two box tests trading places.
 */
#pragma once
// The complement of a volume.
#include "lib/math/volumes/IVolume.h"

namespace Stagio_Tools::Core {

template <class T>
struct VolumeInverse final : IVolume {
  T shape;

  explicit VolumeInverse(T shape_) : shape(shape_) {}

  // A box is wholly outside the shape only when the shape does not intersect it.
  bool ContainsAabb(engine::Vector3 start, engine::Vector3 end) const override { return !shape.IntersectsAabb(start, end); }
  bool ContainsPoint(engine::Vector3 point) const override { return !shape.ContainsPoint(point); }
  bool IntersectsAabb(engine::Vector3 start, engine::Vector3 end) const override { return !shape.ContainsAabb(start, end); }
};

}  // namespace Stagio_Tools::Core
