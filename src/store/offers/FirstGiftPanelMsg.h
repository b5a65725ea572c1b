#pragma once
// Messages the first-purchase panel takes through FirstGiftExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(FirstGiftPanelMsg, int32_t,
  HidePanel = 0
)

}  // namespace Marovia
