#pragma once
// The opera house (building type 16): makes its controller, hands it its cashier, cleaner and
// pianist, and places the clean view.
#include <memory>

#include "facilities/core/Building.h"

namespace Marovia {

class ManualOperationView;

class OperaHouse : public Building {
  SYS_TYPE(OperaHouse, "Marovia.OperaHouse", Building)
 public:
  static constexpr int32_t CleanTimeId = 9010;

  OperaHouse();
  ~OperaHouse() override;

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  ManualOperationView* AddCleanView();

};

}  // namespace Marovia
