#pragma once
// The coach leads the yoga class: busy, asks the laziness test, does the jumping jacks with the
// class for its working time, then ends the class.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class CoachYogaState : public EmployeeFSMState {
 public:
  explicit CoachYogaState(Marovia::Employee* employee);
  ~CoachYogaState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Work() override;
};

}  // namespace Marovia
