#pragma once
// Placeholders of the game scope: Executors of the HUD, the reward presentation and the common panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UIPanel.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

}  // namespace Marovia
