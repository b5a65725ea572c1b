#pragma once
// What the power-or-water shortage pop-up is shown for.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(NoneWEType, int32_t,
  Power = 0,
  Water = 1)

}  // namespace Marovia
