#include "merge/BuildingMergeLoadingExecutor.h"

namespace Marovia {

BuildingMergeLoadingExecutor::~BuildingMergeLoadingExecutor() = default;

void BuildingMergeLoadingExecutor::Invoke(int32_t msgID, const sys::Args& args) {
  if (msgID == SetProgress) {
    progress_ = sys::ArgAt<float>(args, 0);
  } else if (msgID == Finish) {
    progress_ = 1.0f;
    ++closes_;
    Hide(true, true);
  }
}

}  // namespace Marovia
