#pragma once
// Walks to the task's target: its stand point A when it names a trigger (in deck coordinates of
// its floor when asked), else its position. On arrival an entering visitor moves to the
// building's walk grid; the task is completed and the next one started before the task's own
// completion runs.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorWalkState : public TouristFSMState {
 public:
  explicit VisitorWalkState(Visitor* visitor);
  ~VisitorWalkState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
