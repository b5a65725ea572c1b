#pragma once
// Placeholders of the game scope: Executors of the building and staff panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class BuySpeedUpUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuySpeedUpUIExecutor, "Marovia.BuySpeedUpUIExecutor", PendingPanelExecutor)
  ~BuySpeedUpUIExecutor() override;
};

class FloorUnlockHintUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FloorUnlockHintUIExecutor, "Marovia.FloorUnlockHintUIExecutor", PendingPanelExecutor)
  ~FloorUnlockHintUIExecutor() override;
};

class FloorBuildDetailsUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FloorBuildDetailsUIExecutor, "Marovia.FloorBuildDetailsUIExecutor", PendingPanelExecutor)
  ~FloorBuildDetailsUIExecutor() override;
};

class FloorUnlockNewUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FloorUnlockNewUIExecutor, "Marovia.FloorUnlockNewUIExecutor", PendingPanelExecutor)
  ~FloorUnlockNewUIExecutor() override;
};

class EmployeeInfoExecutor : public PendingPanelExecutor {
  SYS_TYPE(EmployeeInfoExecutor, "Marovia.EmployeeInfoExecutor", PendingPanelExecutor)
  ~EmployeeInfoExecutor() override;
};

class BuyLobbyMgrUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuyLobbyMgrUIExecutor, "Marovia.BuyLobbyMgrUIExecutor", PendingPanelExecutor)
  ~BuyLobbyMgrUIExecutor() override;
};

class LobbyMgrUpgradeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(LobbyMgrUpgradeUIExecutor, "Marovia.LobbyMgrUpgradeUIExecutor", PendingPanelExecutor)
  ~LobbyMgrUpgradeUIExecutor() override;
};

class EmployeeAutomationExecutor : public PendingPanelExecutor {
  SYS_TYPE(EmployeeAutomationExecutor, "Marovia.EmployeeAutomationExecutor", PendingPanelExecutor)
  ~EmployeeAutomationExecutor() override;
};

class EmployeeManagementUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EmployeeManagementUIExecutor, "Marovia.EmployeeManagementUIExecutor", PendingPanelExecutor)
  ~EmployeeManagementUIExecutor() override;
};

class EmployeeBeingLazyUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EmployeeBeingLazyUIExecutor, "Marovia.EmployeeBeingLazyUIExecutor", PendingPanelExecutor)
  ~EmployeeBeingLazyUIExecutor() override;
};

}  // namespace Marovia
