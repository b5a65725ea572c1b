#pragma once
// Where a building's construction or upgrade was started from.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

enum class BuildingUpgradeEntrance : int32_t { None = 0, Build = 1, Interface_build = 2, Mission = 3 };
SYS_ENUM_NAMES(BuildingUpgradeEntrance, None, Build, Interface_build, Mission)

}  // namespace Marovia
