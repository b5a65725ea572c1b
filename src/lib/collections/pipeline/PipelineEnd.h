#pragma once
#include <vector>

#include "lib/collections/pipeline/IItemReceiver.h"

namespace Stagio_Tools::Pipeline {

// Collects every item it receives until the next Initialize.
template <class T>
class PipelineEnd final : public IItemReceiver<T> {
 public:
  const std::vector<T>& Collected() const { return collected_; }
  void AddItem(T item) override { collected_.push_back(std::move(item)); }
  void Initialize() override { collected_.clear(); }
  bool ProcessNextItem() override { return false; }

 private:
  std::vector<T> collected_;
};

}  // namespace Stagio_Tools::Pipeline
