#pragma once
// Messages the time-limited resource pack panel takes through TimeLimitatedGiftExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(TimeLimitatedGiftPanelMsg, int32_t,
  HidePanel = 0,  // [bool]
  RefreshTime = 1
)

}  // namespace Marovia
