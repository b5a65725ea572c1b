#pragma once
// The salesman at rest: its home pose, idle (status 0).
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class SaleIdleState : public EmployeeFSMState {
 public:
  explicit SaleIdleState(Marovia::Employee* employee);
  ~SaleIdleState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
