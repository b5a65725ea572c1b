#include "ui/building/BuildingUiExecutors.h"

namespace Marovia {

BuyLobbyMgrUIExecutor::~BuyLobbyMgrUIExecutor() = default;
BuySpeedUpUIExecutor::~BuySpeedUpUIExecutor() = default;
EmployeeAutomationExecutor::~EmployeeAutomationExecutor() = default;
EmployeeBeingLazyUIExecutor::~EmployeeBeingLazyUIExecutor() = default;
EmployeeInfoExecutor::~EmployeeInfoExecutor() = default;
EmployeeManagementUIExecutor::~EmployeeManagementUIExecutor() = default;
FloorBuildDetailsUIExecutor::~FloorBuildDetailsUIExecutor() = default;
FloorUnlockHintUIExecutor::~FloorUnlockHintUIExecutor() = default;
FloorUnlockNewUIExecutor::~FloorUnlockNewUIExecutor() = default;
LobbyMgrUpgradeUIExecutor::~LobbyMgrUpgradeUIExecutor() = default;

}  // namespace Marovia
