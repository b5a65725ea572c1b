/*
 * Numbers the requests that other views send to the building panel; the hire and upgrade buttons
 * over staff, for instance, each pass an employee id with theirs.
 */
#pragma once
// Messages the building panel (decoration mode) takes through its executor's Invoke.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

// Each value is written out, and 9 and 19 are not used.
SYS_ENUM(DiyUIMsg, int32_t,
  EnterBuild = 1,
  EnterUpgrade = 2,
  SelectDIYItem = 3,
  RefreshDIYItem = 4,
  DIYItemDesShow = 5,
  EnterDIY = 6,
  CoverClick = 7,
  CoinConAnima = 8,
  GetCoinIcon = 10,
  GetDiamondIcon = 11,
  HideCoinOrDiamond = 12,
  ShowCoinOrDiamond = 13,
  BackBtnRefreshByMission = 14,
  SetSailHideDiyPanel = 15,
  UnlockEmployee = 16,
  UpgradeEmployee = 17,
  ResidentVisitor = 18,
  HideRightObj = 20,
  SetUnlockBuild = 21,
  ResidentPanelOnClose = 22,
  RefreshDIYBuildingInfo = 23,
  TutDiyStep10 = 24,
  InvokeHidePanel = 25,
  RefreshAutomation = 26,
  RefreshMergeTagTip = 27,
  ShowBuildingAttributesView = 28)

}  // namespace Marovia
