#pragma once
#include "lib/collections/pipeline/PipelineItemWorker.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"

namespace Stagio_Tools::Pipeline::Specialized {

// An authoring step with no headless effect: objects pass unchanged.
class GenerateLightmapUvs : public PipelineItemWorker<SceneObject> {
 protected:
  void WorkOnItem(SceneObject) override {}
};

}  // namespace Stagio_Tools::Pipeline::Specialized
