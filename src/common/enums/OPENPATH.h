#pragma once
// Where the recruiting panel was opened from; it changes nothing the panel does.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace MaroviaCommon {

SYS_ENUM(OPENPATH, int32_t, NONE = 0, ALLNOTENOUGHPANEL = 1, MAINPANEL = 2)

}  // namespace MaroviaCommon
