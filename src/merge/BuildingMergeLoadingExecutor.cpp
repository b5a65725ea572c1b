/*
 * Applies the panel's two messages to the stored progress and close count.
 */
#include "merge/BuildingMergeLoadingExecutor.h"
#include "merge/BuildingMergeLoadingPanelMsg.h"

namespace Marovia {

BuildingMergeLoadingExecutor::~BuildingMergeLoadingExecutor() = default;

void BuildingMergeLoadingExecutor::Invoke(int32_t msgID, const sys::Args& args) {
  const auto msg = static_cast<BuildingMergeLoadingPanelMsg>(msgID);
  if (msg == BuildingMergeLoadingPanelMsg::MSG_SetProcess) {
    progress_ = sys::ArgAt<float>(args, 0);
  } else if (msg == BuildingMergeLoadingPanelMsg::HidePanel) {
    // The bar is full and the close is counted before Hide is called, so the final values are
    // already in place.
    progress_ = 1.0f;
    ++closes_;
    Hide(true, true);
  }
}

}  // namespace Marovia
