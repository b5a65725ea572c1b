#pragma once
// Where a content pack's download stands.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(AssetDownloadStatus, int32_t, Downloading = 0, Complete = 1, NotStarted = 2)

}  // namespace Marovia
