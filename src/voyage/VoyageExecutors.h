#pragma once
// Placeholders of the game scope: Executors of the voyage, port and recruiting panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class OfflineRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OfflineRewardUIExecutor, "Marovia.OfflineRewardUIExecutor", PendingPanelExecutor)
  ~OfflineRewardUIExecutor() override;
};

class ShipBodyLevelUpUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ShipBodyLevelUpUIExecutor, "Marovia.ShipBodyLevelUpUIExecutor", PendingPanelExecutor)
  ~ShipBodyLevelUpUIExecutor() override;
};

class OfflineVisitorUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OfflineVisitorUIExecutor, "Marovia.OfflineVisitorUIExecutor", PendingPanelExecutor)
  ~OfflineVisitorUIExecutor() override;
};

}  // namespace Marovia
