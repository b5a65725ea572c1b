#pragma once
// Message ids of the guest lottery's panel, sent through GuestLotteryUIExecutor::Invoke.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(GuestLotteryPanelMsg, int32_t,
  InvokeHidePanel = 0,
  RefreshFreeBtn = 1)  // a second of the countdown to midnight has passed

}  // namespace Marovia
