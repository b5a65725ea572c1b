/*
 * Turns screen points into points on a rectangle's plane and tests whether they fall inside it.
 * The calls build on one another: a screen point becomes a ray, the ray meets the plane at a world
 * point, that point moves into the rectangle's local space, and there it is compared with the
 * padded edges. Nothing is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
  if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  return Ray({screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  worldPoint = Vector3::zero;
  if (!rect) return false;
  Ray ray = ScreenPointToRay(camera, screenPoint);
  Vector3 normal = rect->rotation() * Vector3::back;
  Vector3 point = rect->position();
  // For an overlay ray from z = -100 and an unrotated rectangle at z = 0, denom is -1, the
  // dividend is -100 and enter is 100. A denom near zero would make the division blow up, so it is
  // rejected first.
  float denom = Vector3::Dot(ray.direction, normal);
  if (Mathf::Abs(denom) < 1e-6f) return false;
  float enter = Vector3::Dot(point - ray.origin, normal) / denom;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  localPoint = Vector2::zero;
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera, Vector4 padding) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  // Padding is in local units: with xMin -50 and padding.x 10, hits start at -40.
  Rect r = rect->rect();
  // Edges count as inside, so a point on the border of two rectangles hits both.
  return local.x >= r.xMin() + padding.x && local.x <= r.xMax() - padding.z && local.y >= r.yMin() + padding.y &&
         local.y <= r.yMax() - padding.w;
}

}  // namespace engine
