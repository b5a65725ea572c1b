#include "data/config/records/StaffConfigRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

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

MAROVIA_ROW_JSON_DEFINE(EmployeeInfo)
MAROVIA_ROW_JSON_DEFINE(EmployeeConfig)
MAROVIA_ROW_JSON_DEFINE(EmployeeSkillInfo)
MAROVIA_ROW_JSON_DEFINE(EmployeeUpgradeConsumption)
MAROVIA_ROW_JSON_DEFINE(EmployeeUpgradeInfo)
MAROVIA_ROW_JSON_DEFINE(EmployeeUpgradeConfig)
MAROVIA_ROW_JSON_DEFINE(LobbyManagerUpgrade)
MAROVIA_ROW_JSON_DEFINE(LobbyManagerConfig)

}  // namespace Marovia
