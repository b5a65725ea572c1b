#pragma once
// The coach at home: idle (status 0) in its home pose.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class CoachIdleState : public EmployeeFSMState {
 public:
  explicit CoachIdleState(Marovia::Employee* employee);
  ~CoachIdleState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
