#pragma once
// Messages the offline reward panel takes through OfflineRewardUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(OfflineRewardPanelMsg, int32_t,
  RefreshUI = 0,
  InvokeHidePanel = 1
)

}  // namespace Marovia
