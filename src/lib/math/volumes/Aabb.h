#pragma once
// An axis-aligned box; every test includes its faces.
#include "lib/math/volumes/IVolume.h"

namespace Stagio_Tools::Core {

struct Aabb final : IVolume {
  engine::Vector3 min;
  engine::Vector3 max;

  // A negative size component gives the same box as its absolute value.
  Aabb(engine::Vector3 center, engine::Vector3 size);

  // Defined here so that tree walks over a concrete box inline them.
  bool ContainsAabb(engine::Vector3 start, engine::Vector3 end) const override { return LessEqual(min, start) && LessEqual(end, max); }
  bool ContainsPoint(engine::Vector3 point) const override { return LessEqual(min, point) && LessEqual(point, max); }
  bool IntersectsAabb(engine::Vector3 start, engine::Vector3 end) const override { return LessEqual(min, end) && LessEqual(start, max); }

 private:
  static bool LessEqual(engine::Vector3 a, engine::Vector3 b) { return a.x <= b.x && a.y <= b.y && a.z <= b.z; }
};

}  // namespace Stagio_Tools::Core
