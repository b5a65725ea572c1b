#pragma once
// Messages the lobby manager upgrade panel takes through LobbyMgrUpgradeUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(LobbyMgrUpgradePanelMsg, int32_t,
  InvokeHidePanel = 0
)

}  // namespace Marovia
