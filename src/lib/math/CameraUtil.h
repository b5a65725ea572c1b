#pragma once
// Places just outside a camera's view.
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace Stagio_Tools::Core {

class CameraUtil {
 public:
  // A place at `distance` along the ray through the screen position (fractions, clamped to
  // [0, 1], 0 at the left and bottom), pushed out through the nearest edges by half the extent of
  // `size`.
  static engine::Vector3 GetPointOutsideFrustum(const engine::Camera& camera, engine::Vector3 size, float distance,
                                                float horizontalPosition, float verticalPosition);
};

}  // namespace Stagio_Tools::Core
