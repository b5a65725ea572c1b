#pragma once
// Messages and queries of the port building panel, sent through PortBuildingExecutor. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(PortBuildingPanelMsg, int32_t,
  ShowPayBtn = 0,  // [slot transform, building id]
  ShowInvestBtn = 1,  // [investment-point transform, port type]
  ShowInvestTimeTextBtn = 2,  // [port type, remaining-time text]
  RefreshBuildingPro = 4,
  ShowCoinAnima = 7,  // [start transform, goods type]
  InvokeHidePanel = 8,
  RefreshPortBuildTime = 9,  // [port type, remaining-time text, progress]
  RefreshPortBuildState = 10,
  ShowPortBuildBtnTagTips = 11,  // [bool]
  HideMaskCover = 12
)

// Queries (InvokeReturn); any other id answers null.
SYS_ENUM(PortBuildingPanelQuery, int32_t,
  GetBackBtnRect = 5,
  GetCoinTrans = 6
)

}  // namespace Marovia
