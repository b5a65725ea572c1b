#pragma once
// The coach greets a visitor getting ready for yoga, then asks the gym whether the class can start.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class CoachTalkState : public EmployeeFSMState {
 public:
  explicit CoachTalkState(Marovia::Employee* employee);
  ~CoachTalkState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  float _animDua = 2.0f;
};

}  // namespace Marovia
