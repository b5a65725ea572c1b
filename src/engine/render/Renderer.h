#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {

// Draws an object with its shared materials (one per sub-mesh); headless, nothing is drawn.
class Renderer final : public Behaviour {
 public:
  ~Renderer() override;
  const std::vector<Ref<Material>>& sharedMaterials() const { return sharedMaterials_; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials) { sharedMaterials_ = std::move(materials); }

 private:
  std::vector<Ref<Material>> sharedMaterials_;
};

}  // namespace engine
