#pragma once
// Messages the skin-merge pack panel takes through SkinMergeGiftExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(SkinMergeGiftPanelMsg, int32_t,
  HidePanel = 0,
  RefreshTime = 1
)

}  // namespace Marovia
