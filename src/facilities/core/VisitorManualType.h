#pragma once
// What a bubble over a visitor waits for.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(VisitorManualType, int32_t,
  None = 0,
  Order = 1,
  Pay = 2,
  OrderPubDrink = 3,
  Consult = 4,
  CallChiropractor = 5)

}  // namespace Marovia
