#pragma once
// Draws an object with its shared materials (one per sub-mesh); headless, nothing is drawn, and
// what would be drawn is kept to be read back: the materials, the renderer's own material
// instance and its property block.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };

class Renderer : public Behaviour {
 public:
  ~Renderer() override;
  const std::vector<Ref<Material>>& sharedMaterials() const { return sharedMaterials_; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials) { sharedMaterials_ = std::move(materials); }
  // The first shared material; null when there is none. Setting null clears the list.
  Material* sharedMaterial() const;
  void SetSharedMaterial(Ref<Material> material);

  // The renderer's own material: made on first use as a copy of the shared one (null when there
  // is neither), and kept as the shared material from then on.
  Material* material();
  // Takes `material` as the renderer's own material and its shared material.
  Material* SetMaterial(std::unique_ptr<Material> material);

  // The renderer keeps a copy of the block.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  // Copies the renderer's block into `block` (empty when none was set).
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
  bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;

 private:
  std::vector<Ref<Material>> sharedMaterials_;
  std::unique_ptr<Material> ownMaterial_;
  MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
