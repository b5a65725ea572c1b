#pragma once
// Messages the flying-icon overlay takes through CoinAnimUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(CoinAnimPanelMsg, int32_t,
  CancelAnim = 0
)

}  // namespace Marovia
