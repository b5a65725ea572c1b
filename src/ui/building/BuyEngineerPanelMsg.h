#pragma once
// Messages the engineer offer takes through BuyEngineerUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuyEngineerPanelMsg, int32_t,
  HidePanel = 0
)

}  // namespace Marovia
