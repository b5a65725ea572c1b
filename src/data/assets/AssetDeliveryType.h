#pragma once
// The content packs a building's or a floor's art can come in.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(AssetDeliveryType, int32_t,
  Remote_Floor1 = 1,
  Remote_Port = 2,
  Remote_Activity = 3,
  Remote_LowerHold = 4,
  Remote_Floor2 = 5,
  Remote_Floor3 = 6,
  None = 1000
)

}  // namespace Marovia
