#pragma once
// Draws the mesh of the object's MeshFilter with the renderer's materials. Template type
// "MeshRenderer": "materials" (resource paths of built-in materials, one per sub-mesh).
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
 public:
  ~MeshRenderer() override;
};

}  // namespace engine
