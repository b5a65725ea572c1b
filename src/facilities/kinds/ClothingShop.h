#pragma once
// The clothing shop (building type 4): consultation at the counter, two pick-up shelves, the
// fitting room held from the consultation on, then the pay point; a salesman and a cashier may serve.
#include "facilities/core/Building.h"

namespace Marovia {

class ClothingShop : public Building {
  SYS_TYPE(ClothingShop, "Marovia.ClothingShop", Building)
 public:
  ClothingShop();
  ~ClothingShop() override;
  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
};

// The cashier and salesman of a shop join its controller (shared by the three shops).
void AttachShopStaff(BuildingFsmImpl* controller, const EmployeeSaveData* eData, Employee* employee);

}  // namespace Marovia
