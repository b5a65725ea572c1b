#pragma once

namespace Stagio_Tools::Pipeline {

// A stage a pipeline graph drives: ProcessNextItem does at most one unit of work and answers
// whether it did any.
class IPipelineNode {
 public:
  virtual ~IPipelineNode();
  virtual void Initialize() = 0;
  virtual bool ProcessNextItem() = 0;
};

}  // namespace Stagio_Tools::Pipeline
