#pragma once
#include "lib/collections/pipeline/PipelineWorker.h"

namespace Stagio_Tools::Pipeline {

// Passes on the items that pass Test and drops the rest; a dropped item still counts as work.
template <class T>
class PipelineFilter : public PipelineWorker<T, T> {
 public:
  bool ProcessNextItem() override {
    if (!this->HasWaitingItems()) return false;
    T item = this->GetNextItem();
    if (Test(item)) this->Emit(item);
    return true;
  }

 protected:
  virtual bool Test(T item) = 0;
};

}  // namespace Stagio_Tools::Pipeline
