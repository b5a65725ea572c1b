#pragma once
// Message ids of the shred conversion pop-up, sent through RoleShredMergeUIExecutor::Invoke.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(RoleShredMergePanelMsg, int32_t,
  InvokeHidePanel = 0  // no arguments: hides and destroys the pop-up
)

}  // namespace Marovia
