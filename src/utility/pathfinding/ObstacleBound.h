#pragma once
// Obstacle rectangles of a layer handle and the bounds taken from them when a grid is baked.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Utility {

struct ObstacleData {
  engine::Vector2 Size;    // grid units
  engine::Vector2 OffSet;  // centre relative to the handle's origin, grid units
};

struct ObstacleBound {
  bool Sort = false;
  engine::Bounds RenderBounds;  // panel space
  float RenderZDepth = 0.0f;
  engine::Vector2 LeftPos;
  engine::Vector2 CenterPos;
  engine::Vector2 RightPos;
  engine::Vector2 MinPos;
  std::vector<engine::Rect> FrontRect;  // at most two
};

}  // namespace Utility
