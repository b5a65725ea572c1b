#pragma once
// Messages the skin shops take through their executors: the aurora skin shop (SkinShopExecutor)
// and the seasonal ones (ChristmasShopExecutor, HallowmasShopExecutor, FrogShopExecutor). Ids not
// listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

// The bought skin closes the shop that sells it (0); the back key's close (1).
SYS_ENUM(SkinShopPanelMsg, int32_t,
  HideShipShopPanel = 0,
  InvokeHidePanel = 1
)
SYS_ENUM(ChristmasShopPanelMsg, int32_t,
  HideShipShopPanel = 0,
  InvokeHidePanel = 1
)
SYS_ENUM(HallowmasShopPanelMsg, int32_t,
  HideShipShopPanel = 0,
  InvokeHidePanel = 1
)
SYS_ENUM(FrogShopPanelMsg, int32_t,
  HideShipShopPanel = 0,
  InvokeHidePanel = 1
)

}  // namespace Marovia
