/*
 * Turns a clamped screen fraction into a world point on the camera ray, then shifts it against the
 * inward-facing normals of the frustum's side planes.
 */
#include "lib/math/CameraUtil.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/GeometryUtility.h"

namespace Stagio_Tools::Core {

using engine::Mathf;
using engine::Vector3;

Vector3 CameraUtil::GetPointOutsideFrustum(const engine::Camera& camera, Vector3 size, float distance,
                                           float horizontalPosition, float verticalPosition) {
  float h = Mathf::Clamp01(horizontalPosition), v = Mathf::Clamp01(verticalPosition);
  float px = h * static_cast<float>(camera.pixelWidth() - 1), py = v * static_cast<float>(camera.pixelHeight() - 1);
  Vector3 p = camera.ScreenPointToRay({px, py, 0.0f}).GetPoint(distance);
  float r = size.magnitude() / 2.0f;
  auto planes = engine::GeometryUtility::CalculateFrustumPlanes(camera);
  // Opposite planes share a weight of 1: h = 0.25 takes 0.75 of the first normal and 0.25 of the
  // second.
  Vector3 w = (1.0f - h) * planes[0].normal + h * planes[1].normal + (1.0f - v) * planes[2].normal + v * planes[3].normal;
  return p - r * w;
}

}  // namespace Stagio_Tools::Core
