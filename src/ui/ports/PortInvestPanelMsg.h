#pragma once
// Messages the port investment panel takes through PortInvestUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(PortInvestPanelMsg, int32_t,
  RefreshPortInvestItem = 0,
  ClosePanel = 1
)

// Queries (InvokeReturn).
SYS_ENUM(PortInvestPanelQuery, int32_t,
  ReturnPortType = 2  // [port type]: whether the panel shows that port
)

}  // namespace Marovia
