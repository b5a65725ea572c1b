#pragma once
// Messages the sailing-star offer panel takes through SailingStarGiftExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(SailingStarGiftPanelMsg, int32_t,
  HidePanel = 0,
  RefreshTime = 1,
  RefreshPackBtn = 2,  // [tier row, the tapped tier button's transform]
  ShowGoodsTrans = 3,  // [the tapped slot button's transform, slot index]: the goods pop-over
  BuyGoodsRefreshUI = 4  // a tier was bought: refresh it
)

}  // namespace Marovia
