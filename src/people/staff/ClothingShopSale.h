#pragma once
// The salesman of a shop: takes over the consultations.
#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(SaleFSMState, int32_t,
  Idle = 8000,
  Consult = 8001)

class ClothingShopSale : public Employee {
  SYS_TYPE(ClothingShopSale, "Marovia.ClothingShopSale", Employee)
 public:
  ClothingShopSale();
  ~ClothingShopSale() override;
};

}  // namespace Marovia
