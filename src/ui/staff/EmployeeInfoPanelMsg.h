#pragma once
// Messages and queries of the staff info panel, sent through EmployeeInfoExecutor. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(EmployeeInfoPanelMsg, int32_t,
  CoinConAnima = 0,
  InvokeHidePanel = 4,
  AutoEmployeeOpen = 5  // [bool]
)

// Queries (InvokeReturn), answered with a transform.
SYS_ENUM(EmployeeInfoPanelQuery, int32_t,
  GetCoinIcon = 1,
  GetEmpIcon = 2,
  GetDiamondIcon = 3
)

}  // namespace Marovia
