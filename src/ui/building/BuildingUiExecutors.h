#pragma once
// Placeholders of the game scope: Executors of the building and staff panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "game/scope/PendingServices.h"

namespace Marovia {

class BuySpeedUpUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuySpeedUpUIExecutor, "Marovia.BuySpeedUpUIExecutor", PendingPanelExecutor)
};

class DiyUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(DiyUIExecutor, "Marovia.DiyUIExecutor", PendingPanelExecutor)
};

class BuildSpeedUpUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuildSpeedUpUIExecutor, "Marovia.BuildSpeedUpUIExecutor", PendingPanelExecutor)
};

class FloorUnlockHintUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FloorUnlockHintUIExecutor, "Marovia.FloorUnlockHintUIExecutor", PendingPanelExecutor)
};

class FloorBuildDetailsUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FloorBuildDetailsUIExecutor, "Marovia.FloorBuildDetailsUIExecutor", PendingPanelExecutor)
};

class FloorUnlockNewUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FloorUnlockNewUIExecutor, "Marovia.FloorUnlockNewUIExecutor", PendingPanelExecutor)
};

class EmployeeInfoExecutor : public PendingPanelExecutor {
  SYS_TYPE(EmployeeInfoExecutor, "Marovia.EmployeeInfoExecutor", PendingPanelExecutor)
};

class BuyEngineerUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuyEngineerUIExecutor, "Marovia.BuyEngineerUIExecutor", PendingPanelExecutor)
};

class BuyLobbyMgrUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuyLobbyMgrUIExecutor, "Marovia.BuyLobbyMgrUIExecutor", PendingPanelExecutor)
};

class LobbyMgrUpgradeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(LobbyMgrUpgradeUIExecutor, "Marovia.LobbyMgrUpgradeUIExecutor", PendingPanelExecutor)
};

class EmployeeAutomationExecutor : public PendingPanelExecutor {
  SYS_TYPE(EmployeeAutomationExecutor, "Marovia.EmployeeAutomationExecutor", PendingPanelExecutor)
};

class EmployeeManagementUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EmployeeManagementUIExecutor, "Marovia.EmployeeManagementUIExecutor", PendingPanelExecutor)
};

class EmployeeBeingLazyUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EmployeeBeingLazyUIExecutor, "Marovia.EmployeeBeingLazyUIExecutor", PendingPanelExecutor)
};

}  // namespace Marovia
