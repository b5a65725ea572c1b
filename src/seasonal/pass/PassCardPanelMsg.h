#pragma once
// Messages the growth-fund pass panel takes through PassCardPanelUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(PassCardPanelMsg, int32_t,
  ShowAnima = 1,
  ShowClaimBtn = 2,
  EmployeeConAnima = 4,
  OnUserBuyVipSucceed = 5,
  InvokeHidePanel = 6,
  ShowDetailPop = 7
)

}  // namespace Marovia
