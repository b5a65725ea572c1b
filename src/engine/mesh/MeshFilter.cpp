#include "engine/mesh/MeshFilter.h"

#include "engine/templates/TemplateRegistry.h"

namespace engine {

ENGINE_TEMPLATE_COMPONENT(MeshFilter, "MeshFilter");

MeshFilter::~MeshFilter() = default;

std::unique_ptr<Component> MeshFilter::Clone() const {
  auto c = std::make_unique<MeshFilter>();
  c->sharedMesh_ = sharedMesh_;
  return c;
}

}  // namespace engine
