/*
 * Finds out whether a building's staff includes a manager, and provides the JSON code of the staff
 * rows.
 */
#include "data/config/records/StaffConfigRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

// The answer, including "no", is kept after the first call, so Employees must be filled before it.
bool EmployeeConfig::HadManager() const {
  if (!_checkedManager) {
    _checkedManager = true;
    _hadManager = false;
    for (const auto& employee : Employees) {
      if (employee.EType == EmployeeType::Manager) {
        _hadManager = true;
        break;
      }
    }
  }
  return _hadManager;
}

// JSON of the rows, compiled here once.

SYS_JSON_DEFINE(EmployeeInfo)
SYS_JSON_DEFINE(EmployeeConfig)
SYS_JSON_DEFINE(EmployeeSkillInfo)
SYS_JSON_DEFINE(EmployeeUpgradeConsumption)
SYS_JSON_DEFINE(EmployeeUpgradeInfo)
SYS_JSON_DEFINE(EmployeeUpgradeConfig)
SYS_JSON_DEFINE(LobbyManagerUpgrade)
SYS_JSON_DEFINE(LobbyManagerConfig)

}  // namespace Marovia
