#pragma once
#include "lib/collections/pipeline/IPipelineNode.h"

namespace Stagio_Tools::Pipeline {

// A stage that takes items handed to it by the stage before.
template <class T>
class IItemReceiver : public virtual IPipelineNode {
 public:
  virtual void AddItem(T item) = 0;
};

}  // namespace Stagio_Tools::Pipeline
