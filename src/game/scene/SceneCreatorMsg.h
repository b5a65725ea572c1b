#pragma once
// Messages and queries of the scene creator. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(SceneCreatorMsg, int32_t,
  Start = 0,
  CreateMainPanel = 2
)

// Queries (InvokeReturn); any other id answers the caller's default.
SYS_ENUM(SceneCreatorQuery, int32_t,
  GetMaroviaBody = 100,
  HadShowingPanel = 101
)

}  // namespace Marovia
