#pragma once
// A hired staff member: a person with its staff row, its saved record and the laziness icon over
// its head. The staff kinds build on it.
#include <memory>

#include "people/persons/Person.h"

namespace Marovia {

struct EmployeeInfo;
struct EmployeeSaveData;

class Employee : public Person {
  SYS_TYPE(Employee, "Marovia.Employee", Person)
 public:
  Employee();
  ~Employee() override;

  const EmployeeInfo* Info = nullptr;
  std::shared_ptr<EmployeeSaveData> EData;
  // The employee idles until the player wakes it.
  bool LazyMark = false;

  virtual void ShowLazinessIcon();
  virtual void HideLazinessIcon(bool anim);
  bool LazinessIconShown() const { return _lazinessShown; }

 private:
  bool _lazinessShown = false;
};

}  // namespace Marovia
