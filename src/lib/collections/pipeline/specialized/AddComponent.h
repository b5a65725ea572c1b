#pragma once
#include "lib/collections/pipeline/PipelineItemWorker.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"

namespace Stagio_Tools::Pipeline::Specialized {

// Adds a new component of type T to every object, also to one that has one already.
template <class T>
class AddComponent final : public PipelineItemWorker<SceneObject> {
 protected:
  void WorkOnItem(SceneObject item) override {
    if (item) item->template AddComponent<T>();
  }
};

}  // namespace Stagio_Tools::Pipeline::Specialized
