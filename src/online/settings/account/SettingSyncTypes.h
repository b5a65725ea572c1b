#pragma once
// Mode of the data-sync view.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(SettingDataSyncType, int32_t, Upload = 0, Download = 1, ForceDownload = 2)

}  // namespace Marovia
