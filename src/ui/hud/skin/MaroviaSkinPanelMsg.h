#pragma once
// Messages the ship skin panel takes through MaroviaSkinUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(MaroviaSkinPanelMsg, int32_t,
  RefreshSkin = 0,
  InvokeHidePanel = 1
)

}  // namespace Marovia
