#pragma once
// The level-2 guest room (building type 102): its resident's visits: sofa, toilet and bed, each once, on top of the rent.
#include "facilities/kinds/GuestRoom.h"

namespace Marovia {

class GuestRoomLv2 : public GuestRoom {
  SYS_TYPE(GuestRoomLv2, "Marovia.GuestRoomLv2", GuestRoom)
 public:
  GuestRoomLv2();
  ~GuestRoomLv2() override;

  void SetUp() override;
};

}  // namespace Marovia
