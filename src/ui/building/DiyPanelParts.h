#pragma once

// Small helpers the building panel's sources share.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/scope/ScopeService.h"
#include "data/services/ITutorialGuide.h"
#include "ui/UiShown.h"
#include "ui/building/DiyPanel.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

}  // namespace Marovia
