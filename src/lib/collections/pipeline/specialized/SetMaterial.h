/*
 * Holds one material list, filled either directly by a constructor or from paths at Initialize,
 * and assigns it to the renderer of each live object that has one.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "lib/collections/pipeline/PipelineItemWorker.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"

namespace Stagio_Tools::Pipeline::Specialized {

// Gives every renderer the same shared materials; paths are loaded from the built-in resources at
// Initialize (a path without a material gives an absent entry).
class SetMaterial final : public PipelineItemWorker<SceneObject> {
 public:
  // Copies the list, so later changes to the caller's vector have no effect; null leaves it empty.
  explicit SetMaterial(const std::vector<engine::Ref<engine::Material>>* materials) {
    if (materials) materials_ = *materials;
  }
  // Null becomes a present but empty path list, so Initialize still takes the loading branch and
  // ends with no materials.
  explicit SetMaterial(const std::vector<std::string>* materialPaths) {
    materialPaths_ = materialPaths ? *materialPaths : std::vector<std::string>{};
  }

  void Initialize() override {
    PipelineItemWorker::Initialize();
    if (!materialPaths_) return;
    std::vector<engine::Ref<engine::Material>> loaded;
    loaded.reserve(materialPaths_->size());
    for (const std::string& path : *materialPaths_) loaded.push_back(engine::Material::FromResources(path));
    // Replaces the whole list, so a second Initialize reloads the materials instead of appending
    // them twice.
    materials_ = std::move(loaded);
  }

 protected:
  void WorkOnItem(SceneObject item) override {
    if (!item) return;
    if (auto* renderer = item->GetComponent<engine::Renderer>()) renderer->SetSharedMaterials(materials_);
  }

 private:
  // Present only when built from paths; absent tells Initialize to keep the materials given
  // directly.
  std::optional<std::vector<std::string>> materialPaths_;
  std::vector<engine::Ref<engine::Material>> materials_;
};

}  // namespace Stagio_Tools::Pipeline::Specialized
