#pragma once
// Messages the construction speed-up panel takes through BuildSpeedUpUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuildSpeedUpPanelMsg, int32_t,
  InvokeHidePanel = 0
)

}  // namespace Marovia
