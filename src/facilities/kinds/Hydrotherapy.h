#pragma once
// The hydrotherapy room (building type 5): massage places, bathtubs and a rest chair per bathtub;
// paid at its pay point, by a cashier when one is hired.
#include <memory>

#include "facilities/core/Building.h"

namespace Marovia {

class Hydrotherapy : public Building {
  SYS_TYPE(Hydrotherapy, "Marovia.Hydrotherapy", Building)
 public:
  Hydrotherapy();
  ~Hydrotherapy() override;

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
};

}  // namespace Marovia
