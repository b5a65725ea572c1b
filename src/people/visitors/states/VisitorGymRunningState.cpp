/*
 * Sets up the shared machine step with value 9040, the Front_run animation and RigthDown for
 * standing up.
 */
#include "people/visitors/states/VisitorGymRunningState.h"

namespace Marovia {

VisitorGymRunningState::VisitorGymRunningState(Visitor* visitor) : VisitorGymMachineState(visitor, VisitorFSMState_RunningMachine, VisitorAnimState::Front_run, PersonDir::RigthDown) {}
VisitorGymRunningState::~VisitorGymRunningState() = default;

}  // namespace Marovia
