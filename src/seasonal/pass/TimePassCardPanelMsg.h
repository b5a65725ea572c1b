#pragma once
// The online-time pass panel's messages.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(TimePassCardPanelMsg, int32_t,
  InvokeHidePanel = 1,         // the back key: closes the panel
  RefreshRewardState = 2,      // [changes by day and row]: tags, the listed items, the day again
  CmdRefreshTimeProgress = 3   // online time, bar and remaining time
)

}  // namespace Marovia
