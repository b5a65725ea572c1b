#pragma once
// Messages and queries of the staff overview, sent through EmployeeManagementUIExecutor. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(EmployeeManagementPanelMsg, int32_t,
  InvokeHidePanel = -1
)

// Queries (InvokeReturn).
SYS_ENUM(EmployeeManagementPanelQuery, int32_t,
  PopManagerItemCMD = 1,
  PopEmployeeItemCMD = 2
)

}  // namespace Marovia
