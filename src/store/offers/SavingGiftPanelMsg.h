#pragma once
// Messages the piggy-bank panel takes through SavingGiftExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(SavingGiftPanelMsg, int32_t,
  HidePanel = 0,
  RefreshTime = 1
)

}  // namespace Marovia
