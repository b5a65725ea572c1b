#pragma once
// Messages the merge loading panel takes through BuildingMergeLoadingExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuildingMergeLoadingPanelMsg, int32_t,
  SetProgress = 0,  // [progress]
  Finish = 1
)

}  // namespace Marovia
