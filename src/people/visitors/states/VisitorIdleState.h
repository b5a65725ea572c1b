#pragma once
// The deck machine's resting state before the deck controller's first task: no behaviour.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorIdleState : public TouristFSMState {
 public:
  explicit VisitorIdleState(Visitor* visitor);
  ~VisitorIdleState() override;
};

}  // namespace Marovia
