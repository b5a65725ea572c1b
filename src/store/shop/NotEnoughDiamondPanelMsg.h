#pragma once
// Messages the diamond shortage pop-up takes through NotEnoughDiamondExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(NotEnoughDiamondPanelMsg, int32_t,
  ClosePanel = 2,
  RefreshLimitedTime = 3
)

}  // namespace Marovia
