#pragma once
// The six planes bounding a camera's view, in the order left, right, bottom, top, near, far, each
// with a unit normal pointing into the view.
#include <array>

#include "engine/math/Plane.h"

namespace engine {

class Camera;

class GeometryUtility {
 public:
  static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
};

}  // namespace engine
