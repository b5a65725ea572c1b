#pragma once
// The engineer's one state: walks to the console of its first task, checks it for the room's check
// time, frees it and asks the room for the next console.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class EngineerState : public EmployeeFSMState {
 public:
  explicit EngineerState(Marovia::Employee* employee);
  ~EngineerState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void Checked();
};

}  // namespace Marovia
