#pragma once
// Per-vertex effects on a UI graphic's mesh. The graphic's quad (or any mesh a caller builds) is
// handed to every enabled effect on the object as a vertex stream, which the effect may rewrite.
#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

namespace Marovia {

struct UIVertex {
  engine::Vector3 position;
  engine::Color32 color{255, 255, 255, 255};
  engine::Vector2 uv0;
};

// A mesh as a list of triangles, three vertices each.
class VertexHelper {
 public:
  // The graphic's rectangle as two triangles in the graphic's colour.
  static VertexHelper FromRect(const engine::Graphic& graphic);

  void GetUIVertexStream(std::vector<UIVertex>& stream) const { stream = vertices_; }
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
  }
  void Clear() { vertices_.clear(); }
  int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
  const std::vector<UIVertex>& vertices() const { return vertices_; }

 private:
  std::vector<UIVertex> vertices_;
};

class UiMeshEffect : public engine::MonoBehaviour {
 public:
  engine::Graphic* graphic() const { return GetComponent<engine::Graphic>(); }
  bool IsActive() const { return isActiveAndEnabled(); }
  virtual void ModifyMesh(VertexHelper& vh) = 0;

  // The graphic's mesh after every enabled effect on the object, in the order they were added.
  static VertexHelper BuildMesh(const engine::Graphic& graphic);
};

}  // namespace Marovia
