#pragma once
// Messages the contest score panel takes through ChristmasScoreRewardExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ChristmasScoreRewardPanelMsg, int32_t,
  PlayAnima = 0,
  HidePopUpDetailView = 1,
  ShowTrophyDesViewInvoke = 2
)

}  // namespace Marovia
