#pragma once
// Messages the resource shortage pop-up takes through AllNotEnoughUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(AllNotEnoughPanelMsg, int32_t,
  ShowAnima = 0,    // [transform, goods type]: icons fly from the transform to the goods' counter
  TweenAction = 3,  // [action run when the pop-up hides]
  UpdateADCount = 4,
  UpdateEmpCount = 5,
  HidePanelInvoke = 6,   // [bool: also end the pop-up's own one-time offers]
  UpdateAdBtnCd = 7,     // the coin or fuel advert cool-down counted a second
  UpdateAdBtnImage = 8,  // the coin or fuel advert cool-down started or ended
  RefreshLimitedTime = 9
)

}  // namespace Marovia
