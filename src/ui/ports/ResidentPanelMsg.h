#pragma once
// Messages the resident panel takes through ResidentUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ResidentPanelMsg, int32_t,
  InvokeHidePanel = 0
)

}  // namespace Marovia
