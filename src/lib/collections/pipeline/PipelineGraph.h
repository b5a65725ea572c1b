#pragma once
// Drives a set of stages in passes within a time budget, so a long job spreads over frames. The
// time is read between passes only: one call may overrun its budget by one pass.
#include <vector>

#include "lib/collections/pipeline/IPipelineNode.h"

namespace Stagio_Tools::Pipeline {

class PipelineGraph {
 public:
  void AddNode(IPipelineNode* node);
  // The last node takes the removed node's place in the order.
  void RemoveNode(IPipelineNode* node);
  void Initialize();
  // True when the budget ran out (work may remain), false when a whole pass found nothing to do.
  bool DoWork(float maxMilliseconds);

  const std::vector<IPipelineNode*>& Nodes() const { return nodes_; }

 private:
  std::vector<IPipelineNode*> nodes_;
};

}  // namespace Stagio_Tools::Pipeline
