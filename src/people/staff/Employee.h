#pragma once
// A hired staff member: a person with its staff row, its saved record and the laziness icon over
// its head. The staff kinds build on it.
#include <memory>

#include "people/persons/Person.h"

namespace Marovia {

struct EmployeeInfo;
struct EmployeeSaveData;
struct EmployeeUpgradeConfig;

class Employee : public Person {
  SYS_TYPE(Employee, "Marovia.Employee", Person)
 public:
  Employee();
  ~Employee() override;

  const EmployeeInfo* Info = nullptr;
  std::shared_ptr<EmployeeSaveData> EData;
  // The employee idles until the player wakes it.
  bool LazyMark = false;

  // The employee's row of the upgrade table; the skills of the record's level set the values
  // below (a skill the level does not list keeps the previous value).
  void SetUpgradeConfig(const EmployeeUpgradeConfig* row) { _employeeUpgradeConfig = row; }
  void SetEmployeeSaveData(std::shared_ptr<EmployeeSaveData> eData);
  int32_t BuildingRevenue = 0;     // coins added to every payment of the building
  int32_t BuildingRevenuePer = 0;  // per cent added by a manager
  int32_t StoreCoinLimit = -1;     // payments a cashier keeps; negative: no cap
  float WorkSpeed = 1.0f;

  virtual void ShowLazinessIcon();
  virtual void HideLazinessIcon(bool anim);
  bool LazinessIconShown() const { return _lazinessShown; }

 private:
  bool _lazinessShown = false;
  const EmployeeUpgradeConfig* _employeeUpgradeConfig = nullptr;
};

}  // namespace Marovia
