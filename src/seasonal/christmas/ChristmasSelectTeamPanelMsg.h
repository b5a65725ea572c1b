#pragma once
// Messages the contest's team choice panel takes through ChristmasSelectTeamUIExecutor::Invoke.
// Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ChristmasSelectTeamPanelMsg, int32_t,
  Close = -1  // sent by the confirmation view after a successful join
)

}  // namespace Marovia
