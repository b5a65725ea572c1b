#pragma once
// The packs a redeem code can grant (the item id of a redeemed pack reward).
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(CDKEYGiftType, int32_t,
  CDKEYGift_Skin = 1,        // the dawn skin pack
  CDKEYGift_Sailing = 2,     // the progress pack gift_sailing_b
  CDKEYGift_Navigation = 3,  // the progress pack gift_navigation_b
  CDKEYGift_Luxurious = 4    // the progress pack gift_luxurious_b
)

}  // namespace Marovia
