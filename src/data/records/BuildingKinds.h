#pragma once
// Building kinds that the save records, the tables and the ship's world list alike, kept here so
// that none of them reaches up to the HUD's constants for them (UICommon forwards to these).
#include <cstdint>
#include <vector>

#include "common/enums/GameEnums.h"

namespace Marovia {

struct BuildingKinds {
  // The ship's decks by id, in this order (-1 is the lower hold); the building table checks its
  // rows' decks against them.
  static const std::vector<int32_t>& DeckIds() {
    static const std::vector<int32_t> ids{1, 2, 3, -1};
    return ids;
  }

  // The guest-room kinds, in this order.
  static const std::vector<MaroviaCommon::BuildingType>& GuestRoomTypes() {
    using B = MaroviaCommon::BuildingType;
    static const std::vector<B> types{B::GuestRoomLv1, B::GuestRoomLv2, B::PresidentialSuite};
    return types;
  }

  // The lower hold's rooms, in this order.
  static const std::vector<MaroviaCommon::BuildingType>& LowerHoldTypes() {
    using B = MaroviaCommon::BuildingType;
    static const std::vector<B> types{B::LH_WaterRoom, B::LH_PowerRoom, B::LH_DynamicRoom};
    return types;
  }
};

}  // namespace Marovia
