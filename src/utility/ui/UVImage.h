#pragma once
// An image whose texture scrolls sideways: with the simple image type its mesh is built from the
// sprite's outline and every vertex's horizontal texture coordinate is shifted by curU, which
// grows by uSpeed per second of game time. The offset is never wrapped (the texture repeats).
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

namespace engine {
class ComponentFields;
}

namespace Utility {

struct UIVertex {
  engine::Vector3 position;
  engine::Color color;
  engine::Vector2 uv0;
};

// What the image would draw: vertices and triangles (three indexes each).
struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int32_t> indices;
};

class UVImage : public engine::Image {
 public:
  float uSpeed = 0.0f;
  float curU = 0.0f;

  void SetSpeed(float speed) { uSpeed = speed; }

  void Update() override;
  // Builds the mesh for the current state (the image's own quad for other types).
  UIMesh BuildMesh() const;
  // Times the mesh was marked for rebuilding.
  int32_t meshDirtyCount() const { return meshDirty_; }


 private:
  int32_t meshDirty_ = 0;
};

}  // namespace Utility
