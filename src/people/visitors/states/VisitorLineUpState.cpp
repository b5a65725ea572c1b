/*
 * Gives the queuing state its LineUp name; message handling is inherited unchanged from
 * TouristFSMState.
 */
#include "people/visitors/states/VisitorLineUpState.h"

#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorLineUpState::VisitorLineUpState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::LineUp);
}

VisitorLineUpState::~VisitorLineUpState() = default;

}  // namespace Marovia
