#pragma once
// What a shortage pop-up is about: the diamond pop-up's kind and the power-or-water pop-up's.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(NotEnoughType, int32_t,
  Coin = 0,
  Stamina = 1,
  Diamond = 2)

SYS_ENUM(NoneWEType, int32_t,
  Power = 0,
  Water = 1)

}  // namespace Marovia
