#pragma once
// What the diamond shortage pop-up is shown for.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(NotEnoughType, int32_t,
  Coin = 0,
  Stamina = 1,
  Diamond = 2)

}  // namespace Marovia
