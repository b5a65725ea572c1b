#pragma once
// Placeholders of the game scope: Executors of the voyage, port and recruiting panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ShipBodyLevelUpUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ShipBodyLevelUpUIExecutor, "Marovia.ShipBodyLevelUpUIExecutor", PendingPanelExecutor)
  ~ShipBodyLevelUpUIExecutor() override;
};

}  // namespace Marovia
