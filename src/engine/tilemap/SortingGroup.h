#pragma once
// Sorts an object's renderers (and its children's) as one, by its own sorting layer and order.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class SortingGroup : public Behaviour {
 public:
  int32_t sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

  ~SortingGroup() override;

 private:
  int32_t sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
};

}  // namespace engine
