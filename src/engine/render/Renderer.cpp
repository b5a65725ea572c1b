/*
 * Keeps slot 0 of the shared list and the renderer's own material in step: material() copies the
 * shared one on demand, and SetMaterial puts the new instance in that slot.
 */
#include "engine/render/Renderer.h"

namespace engine {

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0].Get(); }

void Renderer::SetSharedMaterial(Ref<Material> material) {
  sharedMaterials_.clear();
  if (material) sharedMaterials_.push_back(std::move(material));
}

Material* Renderer::material() {
  Material* shared = sharedMaterial();
  // After the shared list is changed, slot 0 no longer matches the own instance, so a fresh copy
  // is made.
  if (ownMaterial_ && shared == ownMaterial_.get()) return shared;
  if (!shared) return nullptr;
  return SetMaterial(Material::Copy(*shared));
}

Material* Renderer::SetMaterial(std::unique_ptr<Material> material) {
  // The previous instance may still be read through a Ref; it reads as gone once replaced.
  ownMaterial_ = std::move(material);
  if (sharedMaterials_.empty()) sharedMaterials_.emplace_back();
  sharedMaterials_[0] = Ref<Material>(ownMaterial_.get());
  // Null removes the slot: [A, B] becomes [B].
  if (!ownMaterial_) sharedMaterials_.erase(sharedMaterials_.begin());
  return ownMaterial_.get();
}

}  // namespace engine
