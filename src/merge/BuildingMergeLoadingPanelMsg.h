#pragma once
// Messages the merge loading panel takes through BuildingMergeLoadingExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuildingMergeLoadingPanelMsg, int32_t,
  MSG_SetProcess = 0,  // [progress from 0 to 1]
  HidePanel = 1
)

}  // namespace Marovia
