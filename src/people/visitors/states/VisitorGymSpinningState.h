/*
 * Adds only a constructor to the shared machine step; seating, waiting and leaving are inherited.
 */
#pragma once
// The spinning bike.
#include "people/visitors/states/VisitorGymMachineState.h"

namespace Marovia {

class VisitorGymSpinningState : public VisitorGymMachineState {
 public:
  explicit VisitorGymSpinningState(Visitor* visitor);
  ~VisitorGymSpinningState() override;
};

}  // namespace Marovia
