#pragma once
// Messages the merge board panel takes through BuildingMergeUIExecutor::Invoke: the panel is the
// switchboard of the board, so the board, its items, the description bar, the level rewards column
// and the merge manager reach one another only through these. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuildingMergePanelMsg, int32_t,
  RefreshDesContent = 0,
  ShowRewardDetailPop = 1,
  RefreshMergeRewardAnima = 2,
  SaveMergeDropData = 3,
  HidePanel = 4,
  ShowDesGetBtn = 5,
  RefreshOutputText = 6,
  RefreshDesOutputImage = 7,
  RefreshClickIndex = 8,
  StartMergeCD = 9,
  StopMergeCD = 10,
  RefreshOutputSelect = 11,
  EndActivity = 12,
  HideTutModeMask = 13,
  TutMode6 = 14,
  TutMode7 = 15,
  InstantiateBubbleMerge = 16,
  RefreshBubbleMergeTime = 17,
  RefreshSelectTran = 18,
  RefreshMoneyState = 19,
  ShowMergeMaxTip = 20,
  ShowBoxTimeText = 21,
  RefreshCountdownText = 22,
  RefreshMergeBoxState = 23,
  RefreshMergeAdMoneyTime = 24,
  RefreshMergeVideoCDTime = 25,
  RefreshMergeVideoCDBtn = 26,
  RefreshChristmasScore = 27,
  ReturnChristmasSocksIcon = 28,
  GetMergeTestInputFieldText = 29)


}  // namespace Marovia
