#pragma once
// Messages the building panel (decoration mode) takes through its executor's Invoke.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(DiyUIMsg, int32_t,
  EnterBuild = 1,
  EnterUpgrade = 2,
  SelectDIYItem = 3,
  CoverClick = 7,
  BackBtnRefreshByMission = 14,
  SetSailHideDiyPanel = 15,
  UnlockEmployee = 16,
  UpgradeEmployee = 17,
  RefreshAutomation = 26)

}  // namespace Marovia
