#pragma once
#include "lib/collections/pipeline/PipelineWorker.h"

namespace Stagio_Tools::Pipeline {

// Works on each item in place and passes the same item on.
template <class T>
class PipelineItemWorker : public PipelineWorker<T, T> {
 public:
  bool ProcessNextItem() override {
    if (!this->HasWaitingItems()) return false;
    T item = this->GetNextItem();
    WorkOnItem(item);
    this->Emit(item);
    return true;
  }

 protected:
  virtual void WorkOnItem(T item) = 0;
};

}  // namespace Stagio_Tools::Pipeline
