/*
 * Gives the state its name and adds no message handling to what TouristFSMState provides.
 */
#include "people/visitors/states/VisitorCinemaLineUpState.h"

#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorCinemaLineUpState::VisitorCinemaLineUpState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::CinemaLineUp);
}

VisitorCinemaLineUpState::~VisitorCinemaLineUpState() = default;

}  // namespace Marovia
