#pragma once
// Facing of a walker on a path segment.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace Utility {

enum class PlayerDir : int32_t {
  None = 0,
  LeftUp = 1,
  RigthUp = 2,
  LeftDown = 3,
  RigthDown = 4,
  Left = 5,
  Right = 6,
  Up = 7,
  Down = 8,
};

// Facing of a segment vector, by exact comparisons with 0.
constexpr PlayerDir FacingOf(engine::Vector2 v) {
  if (v.x < 0) return v.y > 0 ? PlayerDir::LeftUp : (v.y < 0 ? PlayerDir::LeftDown : PlayerDir::Left);
  if (v.x > 0) return v.y > 0 ? PlayerDir::RigthUp : (v.y < 0 ? PlayerDir::RigthDown : PlayerDir::Right);
  return v.y > 0 ? PlayerDir::Up : (v.y < 0 ? PlayerDir::Down : PlayerDir::None);
}

}  // namespace Utility
