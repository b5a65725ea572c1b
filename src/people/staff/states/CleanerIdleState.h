#pragma once
// The cleaner at home (Idle): Idle (1) puts it back on its place at once, free, in its home pose.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class CleanerIdleState : public EmployeeFSMState {
 public:
  explicit CleanerIdleState(Marovia::Employee* employee);
  ~CleanerIdleState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
