#pragma once
// A member of a building's staff: its saved level, its staff row and what it adds to a payment.
#include <cstdint>
#include <memory>

#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "people/person/Person.h"

namespace Marovia {

class Employee : public Person {
  SYS_TYPE(Employee, "Marovia.Employee", Person)
 public:
  Employee();
  ~Employee() override;

  // The employee's row of the upgrade table; its levels' skills set the values below.
  void SetUpgradeConfig(const EmployeeUpgradeConfig* row) { _employeeUpgradeConfig = row; }
  // Takes the record and applies the skills of its level (a skill missing from the level keeps
  // the previous value).
  void SetEmployeeSaveData(std::shared_ptr<Marovia::EmployeeSaveData> eData);
  void ResetStatus() { CompleteAllTask(); }
  void SwitchIdleState() {}
  void DisplayShowLazinessCon(bool show) { LazinessShown = show; }

  std::shared_ptr<Marovia::EmployeeSaveData> EmployeeSaveData;
  EmployeeInfo Info;
  int32_t BuildingRevenue = 0;     // coins added to every payment
  int32_t BuildingRevenuePer = 0;  // per cent added by a manager
  int32_t StoreCoinLimit = -1;     // payments a cashier keeps; negative: no cap
  float WorkSpeed = 1.0f;
  bool LazinessShown = false;

 private:
  const EmployeeUpgradeConfig* _employeeUpgradeConfig = nullptr;
};

}  // namespace Marovia
