#pragma once
// The level-2 room's visit: sofa, toilet and bed, each at most once and in that order of
// preference, the next step chosen after each; out when nothing is left.
#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class GuestRoomLv2FsmImpl : public BuildingFsmImpl {
 public:
  explicit GuestRoomLv2FsmImpl(Building* building);
  ~GuestRoomLv2FsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  bool CanEnter() override;
  int32_t Capacity() override;
  // The next step not yet done that has a facility; `firstEnter` walks in through the entrance first.
  void ToNextTask(Visitor* visitor, bool firstEnter);
};

}  // namespace Marovia
