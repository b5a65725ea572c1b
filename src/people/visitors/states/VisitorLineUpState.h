#pragma once
// Registered by the queuing facilities; queue moves are walks, so no task names it.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorLineUpState : public TouristFSMState {
 public:
  explicit VisitorLineUpState(Visitor* visitor);
  ~VisitorLineUpState() override;
};

}  // namespace Marovia
