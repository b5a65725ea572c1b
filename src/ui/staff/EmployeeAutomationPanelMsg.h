#pragma once
// Messages the staff automation pop-up takes through EmployeeAutomationExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(EmployeeAutomationPanelMsg, int32_t,
  InvokeHidePanel = 1
)

}  // namespace Marovia
