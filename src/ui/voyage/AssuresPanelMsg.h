#pragma once
// Messages the assurance panel takes through AssuresUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(AssuresPanelMsg, int32_t,
  InvokeHidePanel = 0
)

}  // namespace Marovia
