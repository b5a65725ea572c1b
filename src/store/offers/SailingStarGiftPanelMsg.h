#pragma once
// Messages the sailing-star offer panel takes through SailingStarGiftExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(SailingStarGiftPanelMsg, int32_t,
  HidePanel = 0,
  RefreshTime = 1,
  BuyGoodsRefreshUI = 4  // a tier was bought: refresh it
)

}  // namespace Marovia
