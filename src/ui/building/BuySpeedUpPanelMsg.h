#pragma once
// Messages the voyage speed-up offer takes through BuySpeedUpUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuySpeedUpPanelMsg, int32_t,
  InvokeHidePanel = 0
)

}  // namespace Marovia
