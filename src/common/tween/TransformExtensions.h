#pragma once
// One-axis setters of a transform: each reads the current vector, replaces the named components
// and writes it back. Positions and angles are world values, scales local. A null transform
// throws std::invalid_argument.
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Marovia {

struct TransformExtensions {
  static void SetPositionX(engine::Transform* transform, float x);
  static void SetPositionY(engine::Transform* transform, float y);
  static void SetPositionZ(engine::Transform* transform, float z);
  static void SetPositionXY(engine::Transform* transform, engine::Vector2 xy);

  static void SetScaleX(engine::Transform* transform, float x);
  static void SetScaleY(engine::Transform* transform, float y);
  static void SetScaleZ(engine::Transform* transform, float z);
  static void SetScaleXY(engine::Transform* transform, engine::Vector2 xy);

  // World Euler angles in degrees.
  static void SetRotationX(engine::Transform* transform, float x);
  static void SetRotationY(engine::Transform* transform, float y);
  static void SetRotationZ(engine::Transform* transform, float z);
};

}  // namespace Marovia
