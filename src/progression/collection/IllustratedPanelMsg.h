#pragma once
// Message ids of the collection book panel, sent through IllustratedPanelUIExecutor::Invoke.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(IllustratedPanelMsg, int32_t,
  UnLockEvent = 1  // [IllustratedType page, entry id]: an entry of the page was just unlocked
)

}  // namespace Marovia
