#pragma once
// Marks an object as an obstacle and/or a depth-sorted thing of a deck grid: its obstacle
// rectangles block cells when a grid is baked, and its render box orders it in depth.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "utility/pathfinding/ELayer.h"
#include "utility/pathfinding/ObstacleBound.h"

namespace engine {
class ComponentFields;
}

namespace Utility {

class LayerHandle : public engine::MonoBehaviour {
 public:
  // Lowest and highest float pairs: start values of the extreme searches.
  static constexpr engine::Vector2 MinPos{-3.4028235e38f, -3.4028235e38f};
  static constexpr engine::Vector2 MaxPos{3.4028235e38f, 3.4028235e38f};

  bool RenderSort = true;
  ESortBoundType BoundType = ESortBoundType::spriteRender;
  engine::Rect BoundRect;               // grid units, relative to the object's origin
  std::vector<ObstacleData> Obstacles;  // only the first two are used

  // The render box in `root`'s local space (centre converted, extents as they are); all zero when
  // the handle does not sort or has no box.
  engine::Bounds GetRenderBounds(const engine::Matrix4x4& matrix, const engine::Transform* root) const;
  // Bounds of the obstacle rectangles, in `root`'s local space; the depth rounded to 1/numDigits.
  std::shared_ptr<ObstacleBound> GetBounds(const engine::Matrix4x4& matrix, const engine::Transform* root,
                                           float numDigits) const;

 private:
  // A grid-unit point mapped by `matrix`, then by the object's placement (position and rotation,
  // unit scale), then into `root`'s local space.
  engine::Vector3 Map(const engine::Matrix4x4& matrix, const engine::Transform* root, engine::Vector2 p) const;
};

// Rounds to the nearest integer with halves away from zero.
float RoundHalfAwayFromZero(float v);

}  // namespace Utility
