#pragma once
// The level-1 guest room (building type 101): its resident's visits, the bed only, on top of the
// rent; its furniture moves with the level (the layout table in AdjustItemPos).
#include "facilities/kinds/GuestRoom.h"

namespace Marovia {

class GuestRoomLv1 : public GuestRoom {
  SYS_TYPE(GuestRoomLv1, "Marovia.GuestRoomLv1", GuestRoom)
 public:
  static constexpr const char* CustomId_Bed1 = "Bed1";
  static constexpr const char* CustomId_Sofa = "Sofa";
  static constexpr const char* CustomId_Lamp = "Lamp";

  GuestRoomLv1();
  ~GuestRoomLv1() override;

  void SetUp() override;
  // Bed, sofa and lamp at the places of the level's layout, mirrored or not.
  void AdjustItemPos(int32_t level) override;
};

}  // namespace Marovia
