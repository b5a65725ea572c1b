#pragma once
// Where a building's construction or upgrade was started from.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuildingUpgradeEntrance, int32_t, None = 0, Build = 1, Interface_build = 2, Mission = 3)

}  // namespace Marovia
