#pragma once
// The dealer at rest: idle (status 0) in its home pose.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class DealerIdleState : public EmployeeFSMState {
 public:
  explicit DealerIdleState(Marovia::Employee* employee);
  ~DealerIdleState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
