#pragma once
// Messages the idle-staff pop-up takes through EmployeeBeingLazyUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(EmployeeBeingLazyPanelMsg, int32_t,
  InvokeHidePanel = -1
)

}  // namespace Marovia
