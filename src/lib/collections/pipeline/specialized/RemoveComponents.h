#pragma once
#include "lib/collections/pipeline/PipelineItemWorker.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"
#include "utility/provider/StagioObjectUtil.h"

namespace Stagio_Tools::Pipeline::Specialized {

// Removes every component of type T at the end of the frame.
template <class T>
class RemoveComponents final : public PipelineItemWorker<SceneObject> {
 protected:
  void WorkOnItem(SceneObject item) override { Core::StagioObjectUtil::RemoveComponents<T>(item.Get()); }
};

}  // namespace Stagio_Tools::Pipeline::Specialized
