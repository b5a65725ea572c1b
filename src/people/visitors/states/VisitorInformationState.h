#pragma once
// A visitor asking at an information desk's place (Information): Enter (0) asks for the desk's
// time, facing the way of its line, then hands back to the desk, which frees the place itself.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorInformationState : public TouristFSMState {
 public:
  explicit VisitorInformationState(Visitor* visitor);
  ~VisitorInformationState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
