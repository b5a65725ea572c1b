#pragma once
// Messages the daily offer panel takes through DailyGiftExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(DailyGiftPanelMsg, int32_t,
  RefreshDailyMaxTime = 1,
  RefreshItemInfo = 3
)

}  // namespace Marovia
