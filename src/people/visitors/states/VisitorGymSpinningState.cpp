/*
 * Sets up the shared machine step with Spinning (9041), the Back_spining animation and LeftDown
 * for standing up.
 */
#include "people/visitors/states/VisitorGymSpinningState.h"

namespace Marovia {

VisitorGymSpinningState::VisitorGymSpinningState(Visitor* visitor) : VisitorGymMachineState(visitor, VisitorFSMState::Spinning, VisitorAnimState::Back_spining, PersonDir::LeftDown) {}
VisitorGymSpinningState::~VisitorGymSpinningState() = default;

}  // namespace Marovia
