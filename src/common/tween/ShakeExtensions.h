#pragma once
// Shakes of a transform's world position, local scale or world Euler angles, on one axis, two or
// all three, through ShakeTool (set its runner first). Each reads the value when it starts and
// puts it back at the end; a transform destroyed mid-shake is left alone from then on. A null
// transform throws std::invalid_argument.
#include <functional>

#include "engine/core/Transform.h"

namespace Marovia {

struct ShakeExtensions {
  using Action = std::function<void()>;

  static void ShakePositionX(engine::Transform* transform, float magnitude, float speed, float duration,
                             Action OnComplete = nullptr);
  static void ShakePositionY(engine::Transform* transform, float magnitude, float speed, float duration,
                             Action OnComplete = nullptr);
  static void ShakePositionZ(engine::Transform* transform, float magnitude, float speed, float duration,
                             Action OnComplete = nullptr);
  // x and y of the world position; z is left untouched.
  static void ShakePositionXY(engine::Transform* transform, float magnitude, float speed, float duration,
                              Action OnComplete = nullptr);
  static void ShakePosition(engine::Transform* transform, float magnitude, float speed, float duration,
                            Action OnComplete = nullptr);

  static void ShakeScaleX(engine::Transform* transform, float magnitude, float speed, float duration,
                          Action OnComplete = nullptr);
  static void ShakeScaleY(engine::Transform* transform, float magnitude, float speed, float duration,
                          Action OnComplete = nullptr);
  static void ShakeScaleZ(engine::Transform* transform, float magnitude, float speed, float duration,
                          Action OnComplete = nullptr);
  static void ShakeScaleXY(engine::Transform* transform, float magnitude, float speed, float duration,
                           Action OnComplete = nullptr);
  static void ShakeScale(engine::Transform* transform, float magnitude, float speed, float duration,
                         Action OnComplete = nullptr);

  // Angles in degrees.
  static void ShakeRotationX(engine::Transform* transform, float magnitude, float speed, float duration,
                             Action OnComplete = nullptr);
  static void ShakeRotationY(engine::Transform* transform, float magnitude, float speed, float duration,
                             Action OnComplete = nullptr);
  static void ShakeRotationZ(engine::Transform* transform, float magnitude, float speed, float duration,
                             Action OnComplete = nullptr);
  static void ShakeRotation(engine::Transform* transform, float magnitude, float speed, float duration,
                            Action OnComplete = nullptr);
};

}  // namespace Marovia
