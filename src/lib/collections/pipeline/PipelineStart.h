#pragma once
#include "lib/collections/pipeline/PipelineBase.h"

namespace Stagio_Tools::Pipeline {

// The stage that produces items: one per call while it has any.
template <class TOut>
class PipelineStart : public PipelineBase<TOut> {
 public:
  bool ProcessNextItem() override {
    if (!HasItems()) return false;
    this->Emit(GetNextItem());
    return true;
  }

 protected:
  virtual TOut GetNextItem() = 0;
  virtual bool HasItems() = 0;
};

}  // namespace Stagio_Tools::Pipeline
