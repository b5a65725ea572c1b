#pragma once
// Message ids of the lucky wheel's panel, sent through RewardWheelPanelUIExecutor::Invoke.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(RewardWheelPanelMsg, int32_t,
  StartTurned = 0,     // [bool: paid with an advert]
  UpdateAdText = 1,    // a second of the advert cool-down has passed
  InvokeHidePanel = 2)

}  // namespace Marovia
