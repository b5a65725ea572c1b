#pragma once
// Messages the no-advert pack panel takes through InterstitialGiftUIExecutor::Invoke. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(InterstitialGiftPanelMsg, int32_t,
  HidePanel = 0
)

}  // namespace Marovia
