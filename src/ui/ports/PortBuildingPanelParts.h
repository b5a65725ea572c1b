#pragma once

// Small helpers the port building panel's sources share.

#include "common/enums/GameEnums.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "game/ship/WhartCtrl.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/UiShown.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/ports/PortBuildingPanel.h"
#include "voyage/ShipAndWharfManager.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

inline WhartCtrl* Wharf() { return ShipAndWharfManager::I().WharfCtrl(); }

}  // namespace

}  // namespace Marovia
