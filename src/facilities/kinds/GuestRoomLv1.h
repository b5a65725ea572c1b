#pragma once
// The level-1 guest room (building type 101): its resident's visits, the bed only, on top of the rent.
#include "facilities/kinds/GuestRoom.h"

namespace Marovia {

class GuestRoomLv1 : public GuestRoom {
  SYS_TYPE(GuestRoomLv1, "Marovia.GuestRoomLv1", GuestRoom)
 public:
  GuestRoomLv1();
  ~GuestRoomLv1() override;

  void SetUp() override;
};

}  // namespace Marovia
