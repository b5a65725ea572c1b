#pragma once
// The cashier of a facility: takes over the payments while its stored payments are below its cap.
#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(CashierFSMState, int32_t,
  Idle = 7000,
  Settlement = 7001)

class Cashier : public Employee {
  SYS_TYPE(Cashier, "Marovia.Cashier", Employee)
 public:
  Cashier();
  ~Cashier() override;
};

}  // namespace Marovia
