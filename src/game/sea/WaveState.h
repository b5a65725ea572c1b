#pragma once
// What the splash around the hull shows: sailing or lying at the wharf.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(WaveState, int32_t,
  Travel = 0,
  ReachTheWharf = 1
)

}  // namespace Marovia
