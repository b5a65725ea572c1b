#pragma once
// Walks to the building's exit point and hands the visitor back to its controller.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorExitState : public TouristFSMState {
 public:
  explicit VisitorExitState(Visitor* visitor);
  ~VisitorExitState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
