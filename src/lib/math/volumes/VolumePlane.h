#pragma once
// The closed half-space behind a plane (opposite its normal): dot(negNormal, p) >= distance.
// Converts to and from the engine's plane.
#include "engine/math/Plane.h"
#include "lib/math/volumes/IVolume.h"

namespace Stagio_Tools::Core {

struct VolumePlane final : IVolume {
  engine::Vector3 negNormal;
  float distance = 0.0f;

  VolumePlane(engine::Vector3 normal, float distance_);
  // Through `point`.
  VolumePlane(engine::Vector3 normal, engine::Vector3 point);
  // Through the three points, the normal by the right-hand rule over a, b, c.
  VolumePlane(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
  // The plane's normal is taken as it is, not normalised again.
  VolumePlane(const engine::Plane& plane);  // NOLINT: converts implicitly
  operator engine::Plane() const;

  bool ContainsAabb(engine::Vector3 start, engine::Vector3 end) const override;
  bool ContainsPoint(engine::Vector3 point) const override;
  bool IntersectsAabb(engine::Vector3 start, engine::Vector3 end) const override;

 private:
  float Reach(engine::Vector3 halfExtent) const;
};

}  // namespace Stagio_Tools::Core
