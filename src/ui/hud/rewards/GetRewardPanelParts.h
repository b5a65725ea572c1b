#pragma once

// The short names the reward panel's sources share.

#include "common/enums/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ScopeService.h"
#include "ui/UiShown.h"
#include "ui/hud/rewards/GetRewardPanel.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

}  // namespace Marovia
