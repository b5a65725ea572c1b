#pragma once
// Messages of the progress-pack panel, sent through ProgressGiftExecutor. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ProgressGiftPanelMsg, int32_t,
  HidePanel = 0
)

}  // namespace Marovia
