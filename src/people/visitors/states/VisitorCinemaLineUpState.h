#pragma once
// Part of the cinema's machine only: no step names it, so nothing switches to it.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorCinemaLineUpState : public TouristFSMState {
 public:
  explicit VisitorCinemaLineUpState(Visitor* visitor);
  ~VisitorCinemaLineUpState() override;
};

}  // namespace Marovia
