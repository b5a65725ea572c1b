#pragma once
// Messages and queries of the tutorial overlay, sent through TutorialPanelExecutor. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(TutorialPanelMsg, int32_t,
  TutorialNextStep = 0,  // [mode, extras], or none for the overlay's own mode
  SetTutParas = 1,
  SetCurStep = 2,  // [mode, step]
  HideActivityTutorialTextTran = 10000,
  HideTutorialPanel = 10001
)

// Queries (InvokeReturn).
SYS_ENUM(TutorialPanelQuery, int32_t,
  CurTutMode = 0,
  CurStep = 1
)

}  // namespace Marovia
