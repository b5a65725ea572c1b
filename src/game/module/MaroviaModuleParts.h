#pragma once

// The short names the game module's message sources share.

#include "common/enums/GameEnums.h"
#include "common/module/ModuleConst.h"
#include "game/module/MaroviaModule.h"
#include "runtime/core/Args.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using C = ModuleConst;
using sys::ArgAt;

}  // namespace Marovia
