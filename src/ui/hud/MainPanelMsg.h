#pragma once
// Message ids of the HUD's main panel, sent through MainUIExecutor::Invoke / InvokeReturn.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(MainPanelMsg, int32_t,
  RefreshCapacity = 1,
  RefreshMission = 5,
  RefreshShipping = 6,
  RefreshSailBtn = 7,
  ShowAllMainUI = 9,
  CompleteBuild = 10,
  ShowSettlement = 12,
  ShowEventBtn = 27,  // event type, show, and a third element for the first showing
  SailingBtnHandTip = 36,
  RefreshCoinText = 38,
  RefreshBuildEngineerUI = 39,
  ShowSocialMediaBtnUI = 48,
  ShowPortBuildBtnTagTips = 50,
  ShowContent = 56,
  ShowActivityEventConAnima = 60,
  RefreshActivityUI = 63,
  RefreshEmployeeManagementTips = 65,
  RefreshShowEmployeeRestUI = 68,  // with the idling staff member
  RefreshHideEmployeeRestUI = 69,
  RefreshGiftList = 120,
  RefreshStoreTagTigs = 128,
  RebuildAllActivityBtnCon = 133
)

// Queries answered by the main panel.
SYS_ENUM(MainPanelQuery, int32_t, GetCoinIcon = 1, GetDiamondIcon = 2, GetOilRect = 4)

}  // namespace Marovia
