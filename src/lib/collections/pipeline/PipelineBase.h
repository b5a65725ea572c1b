#pragma once
// A stage that emits items to its follow-up steps, in the order they were linked. Steps are held
// by reference; their owner keeps them alive.
#include <algorithm>
#include <vector>

#include "lib/collections/pipeline/IItemReceiver.h"

namespace Stagio_Tools::Pipeline {

template <class TOut>
class PipelineBase : public virtual IPipelineNode {
 public:
  const std::vector<IItemReceiver<TOut>*>& FollowupSteps() const { return outputs_; }

  void AddFollowupStep(IItemReceiver<TOut>* next) {
    if (!next || std::find(outputs_.begin(), outputs_.end(), next) != outputs_.end()) return;
    outputs_.push_back(next);
  }
  void RemoveFollowupStep(IItemReceiver<TOut>* next) {
    auto it = std::find(outputs_.begin(), outputs_.end(), next);
    if (it != outputs_.end()) outputs_.erase(it);
  }

  void Initialize() override {}

 protected:
  void Emit(const TOut& item) {
    for (IItemReceiver<TOut>* step : outputs_) step->AddItem(item);
  }

 private:
  std::vector<IItemReceiver<TOut>*> outputs_;
};

}  // namespace Stagio_Tools::Pipeline
