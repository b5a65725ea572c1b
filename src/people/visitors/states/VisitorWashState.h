#pragma once
// A visitor at a toilet's basin (Wash): Enter (0) washes for the wash time, frees the basin and
// leaves through the toilet's exit.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorWashState : public TouristFSMState {
 public:
  explicit VisitorWashState(Visitor* visitor);
  ~VisitorWashState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
