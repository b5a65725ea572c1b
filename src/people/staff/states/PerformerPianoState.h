#pragma once
// The pianist's one state: message 1 seats it at the task's piano, message 2 sends it home idle.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class PerformerPianoState : public EmployeeFSMState {
 public:
  explicit PerformerPianoState(Marovia::Employee* employee);
  ~PerformerPianoState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
  void VisitorLeaveCurFacility() {}
};

}  // namespace Marovia
