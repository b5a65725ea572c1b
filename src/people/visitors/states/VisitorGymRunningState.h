#pragma once
// The running machine (its state shares the consultation's value and text).
#include "people/visitors/states/VisitorGymMachineState.h"

namespace Marovia {

class VisitorGymRunningState : public VisitorGymMachineState {
 public:
  explicit VisitorGymRunningState(Visitor* visitor);
  ~VisitorGymRunningState() override;
};

}  // namespace Marovia
