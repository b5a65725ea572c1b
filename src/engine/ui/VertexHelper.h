#pragma once
// The mesh a UI graphic fills when its geometry is rebuilt: vertices (position in the graphic's
// local space, 8-bit colour, texture coordinate; normal and tangent at their defaults) and
// triangles as index triples. A graphic that draws its own shape implements IMeshPopulator and
// keeps a MeshedGraphic's mesh, rebuilt through SetVerticesDirty.
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv0;
  Vector3 normal{0.0f, 0.0f, -1.0f};
  Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
};

class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
  int32_t currentIndexCount() const { return static_cast<int32_t>(indices_.size()); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
  }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddTriangle(int32_t a, int32_t b, int32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int32_t>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int32_t> indices_;
};

// A graphic's mesh-population callback.
class IMeshPopulator {
 public:
  virtual ~IMeshPopulator() = default;
  virtual void OnPopulateMesh(VertexHelper& vh) = 0;
};

// The mesh a populator keeps and rebuilds at once on request.
class MeshedGraphic : public IMeshPopulator {
 public:
  void SetVerticesDirty() {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
  }
  const VertexHelper& mesh() const { return mesh_; }

 private:
  VertexHelper mesh_;
};

// The corners of a sprite's rectangle in texture coordinates (uMin, vMin, uMax, vMax), for a
// texture of `textureSize` pixels; the whole texture, 0 to 1, when the size is unknown.
inline Vector4 SpriteOuterUV(const Rect& spriteRect, Vector2 textureSize = {}) {
  if (textureSize.x <= 0.0f || textureSize.y <= 0.0f) return {0.0f, 0.0f, 1.0f, 1.0f};
  return {spriteRect.x / textureSize.x, spriteRect.y / textureSize.y, (spriteRect.x + spriteRect.width) / textureSize.x,
          (spriteRect.y + spriteRect.height) / textureSize.y};
}

}  // namespace engine
