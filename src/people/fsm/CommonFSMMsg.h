#pragma once
// Messages every state understands.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(CommonFSMMsg, int32_t,
  CancelDelay = 10000,  // cancels the running delay
  ContinueWork = 10002)  // a lazy staff member goes back to work

}  // namespace Marovia
