/*
 * Gives the state its name and nothing more; messages fall to the base class's handling.
 */
#include "people/visitors/states/VisitorIdleState.h"

#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorIdleState::VisitorIdleState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Idle);
}

VisitorIdleState::~VisitorIdleState() = default;

}  // namespace Marovia
