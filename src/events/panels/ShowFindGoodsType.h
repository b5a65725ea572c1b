#pragma once
// How the treasure and find-goods pop-ups are opened; ShowTip is a tap on a visitor's countdown
// bubble.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ShowFindGoodsType, int32_t,
  None = 0,
  ShowTip = 1)

}  // namespace Marovia
