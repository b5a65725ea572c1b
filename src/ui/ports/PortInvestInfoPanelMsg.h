#pragma once
// Messages the investment details panel takes through PortInvestInfoUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(PortInvestInfoPanelMsg, int32_t,
  RefreshPortInvestInfoItem = 0,
  ClosePanel = 1
)

}  // namespace Marovia
