#pragma once
// The entertainment centre (building type 7): makes its controller, hands it its cashier and
// dealer, and places the deal view.
#include <memory>

#include "facilities/core/Building.h"

namespace Marovia {

class ManualOperationView;

class YLZX : public Building {
  SYS_TYPE(YLZX, "Marovia.YLZX", Building)
 public:
  static constexpr int32_t DealTimeId = 9051;

  YLZX();
  ~YLZX() override;

  // The last employee activated here.
  Marovia::Employee* Employee = nullptr;

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Marovia::Employee* employee) override;
  ManualOperationView* AddDealView();

};

}  // namespace Marovia
