#pragma once
// Layers, template modes and animation kinds of the panel system.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Vosk {

// Bit values: the UI settings' queue flag is a set of them.
SYS_ENUM(EUILayer, int32_t, bottom = 1, center = 2, top = 4, pop = 8, overlay = 16)

SYS_ENUM(EPanelInstantiateMode, int32_t, addressableAsync = 0, resources = 1, addressableSync = 2, addressableAwait = 3)

SYS_ENUM(EPanelAnimation, int32_t, none = 0, scale = 1, bubble = 2)

SYS_ENUM(EPanelAction, int32_t, enter = 0, quit = 1)

}  // namespace Vosk
