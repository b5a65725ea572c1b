#pragma once
// Messages the resident list takes through ResidentListUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ResidentListPanelMsg, int32_t,
  InvokeHidePanel = 0,
  InvokeSetResident = 1
)

}  // namespace Marovia
