#pragma once
// Where a content pack is downloaded from.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(RemoteAssetType, int32_t, None = 0, FireBase = 1, Gp = 2, GpAndFireBase = 3)

}  // namespace Marovia
