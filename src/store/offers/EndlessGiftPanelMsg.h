#pragma once
// Messages the endless offer panel takes through EndlessGiftExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(EndlessGiftPanelMsg, int32_t,
  HidePanel = 0,
  RefreshTime = 1,
  RefreshAnimaState = 2  // a free or advert claim: closing is refused until the panel shows again
)

}  // namespace Marovia
