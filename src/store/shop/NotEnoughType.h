#pragma once
// What the diamond shortage pop-up is asked to cover.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(NotEnoughType, int32_t, Diamond = 2)

}  // namespace Marovia
