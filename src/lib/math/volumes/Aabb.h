#pragma once
// An axis-aligned box; every test includes its faces.
#include "lib/math/volumes/IVolume.h"

namespace Stagio_Tools::Core {

struct Aabb final : IVolume {
  engine::Vector3 min;
  engine::Vector3 max;

  // A negative size component gives the same box as its absolute value.
  Aabb(engine::Vector3 center, engine::Vector3 size);

  bool ContainsAabb(engine::Vector3 start, engine::Vector3 end) const override;
  bool ContainsPoint(engine::Vector3 point) const override;
  bool IntersectsAabb(engine::Vector3 start, engine::Vector3 end) const override;
};

}  // namespace Stagio_Tools::Core
