#pragma once
// The chef stands at its home pose, free, and asks its restaurant for the next cached order.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class ChefIdleState : public EmployeeFSMState {
 public:
  explicit ChefIdleState(Marovia::Employee* employee);
  ~ChefIdleState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
