#pragma once
// The waiter is free; Idle (0) clears its queue and asks its restaurant or pub for the next action.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class WaiterIdleState : public EmployeeFSMState {
 public:
  explicit WaiterIdleState(Marovia::Employee* employee);
  ~WaiterIdleState() override;
  void OnEnter() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
