#pragma once
// Distance on the deck's plane, shared by the facility flows.
#include <cmath>

#include "engine/math/Vector3.h"

namespace Marovia {

inline float PlanarDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace Marovia
