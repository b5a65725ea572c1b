#pragma once
// Hands out every active scene object, in the engine's order, as found at Initialize.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lib/collections/pipeline/PipelineStart.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"

namespace Stagio_Tools::Pipeline::Specialized {

class SceneObjectCollector : public PipelineStart<SceneObject> {
 public:
  void Initialize() override {
    // Every object has exactly one Transform, so the active Transforms list the active objects.
    std::vector<SceneObject> all;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) all.emplace_back(t->gameObject());
    allSceneObjects_ = std::move(all);
    index_ = 0;
  }
  int32_t AmountLeft() const { return allSceneObjects_ ? static_cast<int32_t>(allSceneObjects_->size()) - index_ : 0; }

 protected:
  SceneObject GetNextItem() override { return allSceneObjects_->at(static_cast<size_t>(index_++)); }
  bool HasItems() override { return allSceneObjects_ && index_ < static_cast<int32_t>(allSceneObjects_->size()); }

 private:
  std::optional<std::vector<SceneObject>> allSceneObjects_;
  int32_t index_ = 0;
};

}  // namespace Stagio_Tools::Pipeline::Specialized
