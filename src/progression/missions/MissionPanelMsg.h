#pragma once
// The mission panel's message ids.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(MissionPanelMsg, int32_t,
  RefreshMission = 0,
  Close = 1,
  OpenDailyViewSendEmpTag = 2
)

}  // namespace Marovia
