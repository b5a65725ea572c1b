#pragma once
// The Halloween pass panel's messages.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(HalloweenPanelMsg, int32_t,
  InvokeHidePanel = 0,      // closes the panel
  OnUserByVipSuccess = 2,   // rebuilds the day shown
  RefreshActivityTime = 3,  // [countdown text], then the online time
  RefreshRewardItem = 4,    // rebuilds the day shown and refreshes every tag
  RefreshHalloweenTag = 5   // refreshes every tag
)

}  // namespace Marovia
