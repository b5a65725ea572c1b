#pragma once
// The cashier waits at its counter; Idle (1) clears its queue and marks it free.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class CashierIdleState : public EmployeeFSMState {
 public:
  explicit CashierIdleState(Marovia::Employee* employee);
  ~CashierIdleState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
