#pragma once
// Messages the daily offer panel takes through DailyGiftExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(DailyGiftPanelMsg, int32_t,
  HidePanel = 0,
  RefreshDailyMaxTime = 1,
  PlayAnima = 2,  // [goods type, start transform]: icons fly to the panel's own counter
  RefreshItemInfo = 3,
  RewardAnimation = 4  // [reward list, role to present]: the reached milestones and the reward pop-up
)

}  // namespace Marovia
