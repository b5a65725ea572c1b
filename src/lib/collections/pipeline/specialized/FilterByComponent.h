#pragma once
#include "lib/collections/pipeline/PipelineFilter.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"

namespace Stagio_Tools::Pipeline::Specialized {

// Lets through the objects that carry a component of type T.
template <class T>
class FilterByComponent final : public PipelineFilter<SceneObject> {
 protected:
  bool Test(SceneObject item) override { return item && item->template GetComponent<T>() != nullptr; }
};

}  // namespace Stagio_Tools::Pipeline::Specialized
