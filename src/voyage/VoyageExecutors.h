#pragma once
// Placeholders of the game scope: Executors of the voyage, port and recruiting panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "game/scope/PendingServices.h"

namespace Marovia {

class SettlementUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(SettlementUIExecutor, "Marovia.SettlementUIExecutor", PendingPanelExecutor)
};

class SailingPopUpExecutor : public PendingPanelExecutor {
  SYS_TYPE(SailingPopUpExecutor, "Marovia.SailingPopUpExecutor", PendingPanelExecutor)
};

class AssuresUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(AssuresUIExecutor, "Marovia.AssuresUIExecutor", PendingPanelExecutor)
};

class AssuresTipPopUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(AssuresTipPopUIExecutor, "Marovia.AssuresTipPopUIExecutor", PendingPanelExecutor)
};

class PortExecutor : public PendingPanelExecutor {
  SYS_TYPE(PortExecutor, "Marovia.PortExecutor", PendingPanelExecutor)
};

class ResearchPortRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ResearchPortRewardUIExecutor, "Marovia.ResearchPortRewardUIExecutor", PendingPanelExecutor)
};

class OfflineRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OfflineRewardUIExecutor, "Marovia.OfflineRewardUIExecutor", PendingPanelExecutor)
};

class ResidentUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ResidentUIExecutor, "Marovia.ResidentUIExecutor", PendingPanelExecutor)
};

class ResidentListUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ResidentListUIExecutor, "Marovia.ResidentListUIExecutor", PendingPanelExecutor)
};

class ShipBodyLevelUpUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ShipBodyLevelUpUIExecutor, "Marovia.ShipBodyLevelUpUIExecutor", PendingPanelExecutor)
};

class PortBuildingExecutor : public PendingPanelExecutor {
  SYS_TYPE(PortBuildingExecutor, "Marovia.PortBuildingExecutor", PendingPanelExecutor)
};

class PortInvestUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PortInvestUIExecutor, "Marovia.PortInvestUIExecutor", PendingPanelExecutor)
};

class PortInvestInfoUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PortInvestInfoUIExecutor, "Marovia.PortInvestInfoUIExecutor", PendingPanelExecutor)
};

class PortUnderConstructionExecutor : public PendingPanelExecutor {
  SYS_TYPE(PortUnderConstructionExecutor, "Marovia.PortUnderConstructionExecutor", PendingPanelExecutor)
};

class OfflineVisitorUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OfflineVisitorUIExecutor, "Marovia.OfflineVisitorUIExecutor", PendingPanelExecutor)
};

class AssuresRewardReadMeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(AssuresRewardReadMeUIExecutor, "Marovia.AssuresRewardReadMeUIExecutor", PendingPanelExecutor)
};

}  // namespace Marovia
