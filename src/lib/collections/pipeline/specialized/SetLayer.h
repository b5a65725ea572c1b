/*
 * Resolves a layer name to its index once, at Initialize, and then writes that index to each live
 * object the pipeline hands over.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/physics/LayerMask.h"
#include "lib/collections/pipeline/PipelineItemWorker.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Pipeline::Specialized {

// Puts every object on one named layer, resolved at Initialize.
class SetLayer final : public PipelineItemWorker<SceneObject> {
 public:
  // The index is kept only as a name and looked up again in Initialize, so an index whose name
  // comes back empty is refused there, not here.
  explicit SetLayer(int32_t layer) : layerName_(engine::LayerMask::LayerToName(layer)) {}
  explicit SetLayer(std::string layerName) : layerName_(std::move(layerName)) {}

  void Initialize() override {
    PipelineItemWorker::Initialize();
    if (layerName_.empty()) throw sys::ArgumentException("The layer name cannot be null or empty.");
    int32_t layer = engine::LayerMask::NameToLayer(layerName_);
    if (layer == -1) throw sys::ArgumentException("There is no layer with the given layer name.");
    // Assigned only after both checks pass, so a failed Initialize leaves the earlier index in
    // place.
    layer_ = layer;
  }

 protected:
  // An object destroyed since it was collected is skipped.
  void WorkOnItem(SceneObject item) override {
    if (item) item->SetLayer(layer_);
  }

 private:
  std::string layerName_;
  int32_t layer_ = 0;
};

}  // namespace Stagio_Tools::Pipeline::Specialized
