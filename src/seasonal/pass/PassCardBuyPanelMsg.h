#pragma once
// Messages the growth fund's purchase pop-up takes through PassCardBuyPanelUIExecutor::Invoke.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(PassCardBuyPanelMsg, int32_t,
  HidePanel = 0
)

}  // namespace Marovia
