#pragma once
// Messages the port panel takes through PortExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(PortPanelMsg, int32_t,
  UpdateConListItem = 0,
  UpdateConItemImage = 1,
  HidePanleConst = 2,
  JigsawPuzzleSendPort = 3
)

}  // namespace Marovia
