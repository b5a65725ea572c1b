/*
 * Adds only a constructor to the shared machine step, which does the seating, timing and leaving.
 */
#pragma once
// The weightlifting bench.
#include "people/visitors/states/VisitorGymMachineState.h"

namespace Marovia {

class VisitorGymWeightliftingState : public VisitorGymMachineState {
 public:
  explicit VisitorGymWeightliftingState(Visitor* visitor);
  ~VisitorGymWeightliftingState() override;
};

}  // namespace Marovia
