#pragma once
// A closed ball (a negative radius acts like its absolute value).
#include "lib/math/volumes/IVolume.h"

namespace Stagio_Tools::Core {

struct Sphere final : IVolume {
  engine::Vector3 center;
  float squareRadius = 0.0f;

  Sphere(engine::Vector3 center_, float radius);

  bool ContainsAabb(engine::Vector3 start, engine::Vector3 end) const override;
  bool ContainsPoint(engine::Vector3 point) const override;
  bool IntersectsAabb(engine::Vector3 start, engine::Vector3 end) const override;
};

}  // namespace Stagio_Tools::Core
