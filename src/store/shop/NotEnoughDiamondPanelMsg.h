#pragma once
// Messages the diamond shortage pop-up takes through NotEnoughDiamondExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(NotEnoughDiamondPanelMsg, int32_t,
  UpdateAdBtnImage = 0,  // the diamond advert cool-down started or ended
  UpdateAdBtnCd = 1,     // the diamond advert cool-down counted a second
  ClosePanel = 2,
  RefreshLimitedTime = 3,
  EscClosePanel = 4
)

}  // namespace Marovia
