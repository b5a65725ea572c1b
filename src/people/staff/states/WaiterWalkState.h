#pragma once
// The waiter walks back to its home place (BackToOri, 6), then performs its next task.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class WaiterWalkState : public EmployeeFSMState {
 public:
  explicit WaiterWalkState(Marovia::Employee* employee);
  ~WaiterWalkState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
