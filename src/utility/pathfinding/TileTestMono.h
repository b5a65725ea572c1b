#pragma once
// Root component of a walkable area: its base tile map defines the grid, and the layer handles
// below it are the area's obstacles.
#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/tilemap/Tilemap.h"
#include "utility/pathfinding/LayerHandle.h"

namespace engine {
class ComponentFields;
}

namespace Utility {

class TileTestMono : public engine::MonoBehaviour {
 public:
  int32_t layer = 0;
  float depthYRange = 1.0f;
  engine::Ref<engine::Tilemap> BaseMap;

  int32_t Layer() const { return layer; }
  // Layer handles of the active objects below this one, without its own.
  std::vector<LayerHandle*> GetChildrenLayerHandles() const;
  // Static depth order of obstacles: handles that do not sort come first, then the sorting ones in
  // columns by their centre x (highest column first, higher ones first within a column); each
  // gets world z = g / layerRate^layer with g = -1, -2, ...
  void SetAxisZ(const engine::Matrix4x4& matrixView, float layerRate, const std::vector<LayerHandle*>& handles);
};

}  // namespace Utility
