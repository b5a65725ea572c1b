#pragma once
// Messages the loading screen's panel takes through its executor. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Vosk::UI {

SYS_ENUM(LoadingPanelMsg, int32_t,
  MSG_SetProcess = 0,  // [progress]
  MSG_ShowFailure = 1  // [text for the player]
)

}  // namespace Vosk::UI
