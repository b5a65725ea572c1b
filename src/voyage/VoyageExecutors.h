#pragma once
// Placeholders of the game scope: Executors of the voyage, port and recruiting panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ResearchPortRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ResearchPortRewardUIExecutor, "Marovia.ResearchPortRewardUIExecutor", PendingPanelExecutor)
  ~ResearchPortRewardUIExecutor() override;
};

class ResidentUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ResidentUIExecutor, "Marovia.ResidentUIExecutor", PendingPanelExecutor)
  ~ResidentUIExecutor() override;
};

class ResidentListUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ResidentListUIExecutor, "Marovia.ResidentListUIExecutor", PendingPanelExecutor)
  ~ResidentListUIExecutor() override;
};

class ShipBodyLevelUpUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ShipBodyLevelUpUIExecutor, "Marovia.ShipBodyLevelUpUIExecutor", PendingPanelExecutor)
  ~ShipBodyLevelUpUIExecutor() override;
};

class PortInvestUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PortInvestUIExecutor, "Marovia.PortInvestUIExecutor", PendingPanelExecutor)
  ~PortInvestUIExecutor() override;
};

class PortInvestInfoUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PortInvestInfoUIExecutor, "Marovia.PortInvestInfoUIExecutor", PendingPanelExecutor)
  ~PortInvestInfoUIExecutor() override;
};

}  // namespace Marovia
