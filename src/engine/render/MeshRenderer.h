#pragma once
// Draws the mesh of the object's MeshFilter with the renderer's materials. Template type
// "MeshRenderer": "materials" (resource paths of built-in materials, one per sub-mesh).
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class ComponentFields;

class MeshRenderer final : public Renderer {
 public:
  ~MeshRenderer() override;
  std::unique_ptr<Component> Clone() const override;
  void ReadFields(const ComponentFields& fields);
};

}  // namespace engine
