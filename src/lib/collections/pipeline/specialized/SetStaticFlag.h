#pragma once
#include "lib/collections/pipeline/PipelineItemWorker.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"

namespace Stagio_Tools::Pipeline::Specialized {

// An authoring step with no headless effect: objects pass unchanged; the flag is kept.
class SetStaticFlag : public PipelineItemWorker<SceneObject> {
 public:
  explicit SetStaticFlag(bool flag) : flag_(flag) {}
  bool Flag() const { return flag_; }

 protected:
  void WorkOnItem(SceneObject) override {}

 private:
  bool flag_;
};

}  // namespace Stagio_Tools::Pipeline::Specialized
