#pragma once
#include <algorithm>
#include <vector>

#include "lib/collections/pipeline/PipelineFilter.h"
#include "lib/collections/pipeline/specialized/ComponentType.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Pipeline::Specialized {

// Lets through the objects that carry a component of any of the types; no types lets none through.
class FilterByAnyComponents final : public PipelineFilter<SceneObject> {
 public:
  explicit FilterByAnyComponents(const std::vector<ComponentType>* types = nullptr) {
    if (types) types_ = *types;
  }
  const std::vector<ComponentType>& Types() const { return types_; }

  // The union of the filters' types, each once, in first-seen order.
  static FilterByAnyComponents Join(const std::vector<const FilterByAnyComponents*>& filters) {
    std::vector<ComponentType> types;
    for (const FilterByAnyComponents* filter : filters) {
      if (!filter) throw sys::ArgumentNullException("filters");
      for (const ComponentType& t : filter->types_)
        if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
    }
    return FilterByAnyComponents(&types);
  }

 protected:
  bool Test(SceneObject item) override {
    if (!item) return false;
    const engine::GameObject& go = *item;
    return std::any_of(types_.begin(), types_.end(), [&](const ComponentType& t) { return t.IsOn(go); });
  }

 private:
  std::vector<ComponentType> types_;
};

}  // namespace Stagio_Tools::Pipeline::Specialized
