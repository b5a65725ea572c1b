#pragma once
// The building manager among the staff: no machine; its skills give the building's revenue per
// cent, and its hiring ends laziness in its building.
#include "people/staff/Employee.h"

namespace Marovia {

class EmployeeManager : public Employee {
  SYS_TYPE(EmployeeManager, "Marovia.EmployeeManager", Employee)
 public:
  static constexpr const char* IdleAnimName = "front_idle";

  EmployeeManager();
  ~EmployeeManager() override;

  using Person::PlayAnimation;
  // Whatever the name, the manager stands in its one pose.
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;

  void ReadFields(const engine::ComponentFields& f) { Employee::ReadFields(f); }
};

}  // namespace Marovia
