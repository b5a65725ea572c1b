#pragma once
// Screen-point tests on rectangles. `camera` null means a screen-space overlay canvas, whose
// world space is screen pixels; otherwise the point is cast as a ray from that camera onto the
// rectangle's plane.
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  // The point where the screen ray meets the rectangle's plane, in its local space; false when
  // the ray runs parallel to the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  // `padding` (left, bottom, right, top) shrinks the tested rectangle (negative grows it).
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr, Vector4 padding = {});
};

}  // namespace engine
