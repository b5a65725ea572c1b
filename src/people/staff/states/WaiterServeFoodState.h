#pragma once
// The waiter carries the dish to the chair (WalkToVisitor, 4) and sends its diner to eat; after a
// second at the table (Check, 5) it asks for its next action. Never lazy.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class WaiterServeFoodState : public EmployeeFSMState {
 public:
  explicit WaiterServeFoodState(Marovia::Employee* employee);
  ~WaiterServeFoodState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
