#pragma once
// The level-1 room's visit: in through the entrance, asleep on the room's bed, out.
#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class GuestRoomLv1FsmImpl : public BuildingFsmImpl {
 public:
  explicit GuestRoomLv1FsmImpl(Building* building);
  ~GuestRoomLv1FsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  bool CanEnter() override;
  int32_t Capacity() override;
  int32_t ActualCapacity() override;
};

}  // namespace Marovia
