#include "people/staff/Employee.h"

#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "runtime/math/Math.h"

namespace Marovia {

Employee::Employee() = default;
Employee::~Employee() = default;

void Employee::SetEmployeeSaveData(std::shared_ptr<EmployeeSaveData> eData) {
  EData = std::move(eData);
  if (!EData || !_employeeUpgradeConfig) return;
  const auto& levels = _employeeUpgradeConfig->Upgrades;
  const int32_t lv = EData->Lv;
  if (lv < 1 || lv > static_cast<int32_t>(levels.size())) return;
  for (const EmployeeSkillInfo& skill : levels[static_cast<size_t>(lv - 1)].Skill) {
    switch (skill.Type) {
      case EmployeeSkill::WorkingSpeed: WorkSpeed = skill.Value; break;
      case EmployeeSkill::CoinCapacity: StoreCoinLimit = sys::RoundToInt(skill.Value); break;
      case EmployeeSkill::BuildingRevenue: BuildingRevenue = sys::RoundToInt(skill.Value); break;
      case EmployeeSkill::BuildingRevenuePer: BuildingRevenuePer = sys::RoundToInt(skill.Value); break;
      default: break;
    }
  }
}

void Employee::ShowLazinessIcon() { _lazinessShown = true; }
void Employee::HideLazinessIcon(bool) { _lazinessShown = false; }

}  // namespace Marovia
