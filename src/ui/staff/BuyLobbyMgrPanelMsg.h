#pragma once
// Messages the lobby manager offer takes through BuyLobbyMgrUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuyLobbyMgrPanelMsg, int32_t,
  InvokeHidePanel = 0
)

}  // namespace Marovia
