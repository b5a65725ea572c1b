#pragma once
// One finger on the screen in the current frame. Positions are screen pixels, origin bottom-left.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "runtime/core/EnumNames.h"

namespace engine {

SYS_ENUM(TouchPhase, int32_t, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4)
SYS_ENUM(TouchType, int32_t, Direct = 0, Indirect = 1, Stylus = 2)

struct Touch {
  int32_t fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;
  // Movement since the previous frame.
  Vector2 deltaPosition;
  // Seconds (unscaled) since the previous change of this touch.
  float deltaTime = 0.0f;
  int32_t tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
  float pressure = 1.0f;
};

}  // namespace engine
