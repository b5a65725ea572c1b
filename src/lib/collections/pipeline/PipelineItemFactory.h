#pragma once
#include "lib/collections/pipeline/PipelineWorker.h"

namespace Stagio_Tools::Pipeline {

// Passes on whatever GetItem makes of each item, an absent result included.
template <class Tin, class Tout>
class PipelineItemFactory : public PipelineWorker<Tin, Tout> {
 public:
  bool ProcessNextItem() override {
    if (!this->HasWaitingItems()) return false;
    this->Emit(GetItem(this->GetNextItem()));
    return true;
  }

 protected:
  virtual Tout GetItem(Tin item) = 0;
};

}  // namespace Stagio_Tools::Pipeline
