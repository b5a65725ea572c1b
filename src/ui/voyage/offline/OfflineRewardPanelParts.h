#pragma once

// Small helpers the offline-earnings panel's sources share.

#include "common/enums/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/scope/ScopeService.h"
#include "ui/UiShown.h"
#include "ui/voyage/offline/OfflineRewardPanel.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

}  // namespace Marovia
