#include "engine/render/MeshRenderer.h"

#include "engine/core/Debug.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace engine {

ENGINE_TEMPLATE_COMPONENT(MeshRenderer, "MeshRenderer");

MeshRenderer::~MeshRenderer() = default;

std::unique_ptr<Component> MeshRenderer::Clone() const {
  auto c = std::make_unique<MeshRenderer>();
  c->SetSharedMaterials(sharedMaterials());
  MaterialPropertyBlock block;
  GetPropertyBlock(block);
  c->SetPropertyBlock(block);
  c->shadowCastingMode = shadowCastingMode;
  c->lightProbeUsage = lightProbeUsage;
  return c;
}

void MeshRenderer::ReadFields(const ComponentFields& f) {
  std::vector<Ref<Material>> materials;
  for (const std::string& path : f.GetStringList("materials")) {
    Ref<Material> m = Material::FromResources(path);
    if (!m) Debug::LogWarning("MeshRenderer: no material at '" + path + "'");
    materials.push_back(m);
  }
  SetSharedMaterials(std::move(materials));
}

}  // namespace engine
