#pragma once
// The building mode held by the game state.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(DIYMode, int32_t, None = 0, Build = 1, Upgrade = 2, DIY = 3, DIYSelect = 4)

}  // namespace Marovia
