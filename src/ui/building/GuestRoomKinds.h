#pragma once
// Whether a building type is one of the guest rooms (the building panels share it).
#include "common/enums/GameEnums.h"

namespace Marovia {

inline bool IsGuestRoom(mc::BuildingType type) {
  const auto t = static_cast<int32_t>(type);
  return t >= static_cast<int32_t>(mc::BuildingType::GuestRoomLv1) && t <= static_cast<int32_t>(mc::BuildingType::GuestRoomLv1) + 2;
}

}  // namespace Marovia
