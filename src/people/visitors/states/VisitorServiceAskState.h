#pragma once
// A visitor asking at a service centre's ask place (ServiceAsk): Enter (0) asks for the floor's
// ask time, frees the place and leaves through the centre's exit.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorServiceAskState : public TouristFSMState {
 public:
  explicit VisitorServiceAskState(Visitor* visitor);
  ~VisitorServiceAskState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
