/*
 * Sets up the shared machine step with Weightlifting (9039), the Front_weightlifting animation and
 * LeftDown for standing up.
 */
#include "people/visitors/states/VisitorGymWeightliftingState.h"

namespace Marovia {

VisitorGymWeightliftingState::VisitorGymWeightliftingState(Visitor* visitor) : VisitorGymMachineState(visitor, VisitorFSMState::Weightlifting, VisitorAnimState::Front_weightlifting, PersonDir::LeftDown) {}
VisitorGymWeightliftingState::~VisitorGymWeightliftingState() = default;

}  // namespace Marovia
