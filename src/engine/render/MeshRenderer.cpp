/*
 * Registers the template fields of a mesh renderer and how a copied renderer takes over its
 * materials, property block and modes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Debug.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

MeshRenderer::~MeshRenderer() = default;

ENGINE_COMPONENT_FIELDS(MeshRenderer, "MeshRenderer", [](FieldList<MeshRenderer>& f) {
  f.Field(
      "materials",
      [](MeshRenderer& c, const ComponentFields& fields, const std::string& name) {
        std::vector<Ref<Material>> materials;
        for (const std::string& path : fields.GetStringList(name)) {
          Ref<Material> m = Material::FromResources(path);
          if (!m) Debug::LogWarning("MeshRenderer: no material at '" + path + "'");
          // A missing material is still added, as a null entry, so later ones keep their sub-mesh
          // index: if the second of three paths fails, the third stays at index 2.
          materials.push_back(m);
        }
        c.SetSharedMaterials(std::move(materials));
      },
      [](const MeshRenderer& source, MeshRenderer& copy) { copy.SetSharedMaterials(source.sharedMaterials()); });
  f.Kept(
      "propertyBlock",
      [](const MeshRenderer& c) {
        // GetPropertyBlock fills a block passed to it, so this wraps it to return one by value.
        MaterialPropertyBlock block;
        c.GetPropertyBlock(block);
        return block;
      },
      [](MeshRenderer& c, const MaterialPropertyBlock& block) { c.SetPropertyBlock(block); });
  f.Kept("shadowCastingMode", &MeshRenderer::shadowCastingMode);
  f.Kept("lightProbeUsage", &MeshRenderer::lightProbeUsage);
});
ENGINE_LINK_ANCHOR(MeshRenderer);

}  // namespace engine
