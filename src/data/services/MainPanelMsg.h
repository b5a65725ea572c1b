#pragma once
// The HUD's main panel as the layers below the screens reach it: its message ids and where to find
// its executor. The world and the data send to it with Send / SendReturn (framework/scope/Send.h,
// which needs framework/ui/UIExecutor.h), so they never include the HUD. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Vosk {
class ILifeScope;
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

// The main panel's executor registered in `scope` (with findInParent, else in its nearest parent
// that has one); null without a scope or a HUD, where a message does nothing.
Vosk::UIExecutor* MainPanelIn(Vosk::ILifeScope* scope, bool findInParent = false);

SYS_ENUM(MainPanelMsg, int32_t,
  ShowStatusBar = 0,
  RefreshCapacity = 1,
  ReachTheWharf = 4,
  RefreshMission = 5,
  RefreshShipping = 6,
  RefreshSailBtn = 7,
  RefreshResidentTips = 8,
  ShowAllMainUI = 9,
  CompleteBuild = 10,
  SailBtnEnabled = 11,
  ShowSettlement = 12,
  RefreshSpeeding = 15,
  RefreshCollectTip = 16,
  AddCapacity = 17,
  BeginSail = 19,
  Update = 20,
  ExpViewConAnima = 22,
  ShowSpeedUp = 23,  // isShow, and an optional forceShowBtn
  CheckFloorUnlock = 24,
  ShowCapacityConUI = 25,
  ShowEventBtn = 27,  // event type, show, and a third element for the first showing
  UpdateEventBtnProgress = 29,
  CloseAssuresPanel = 31,
  HideAllOverlayPanel = 32,
  UnfoldStairsAnimComplete = 34,
  SailingBtnHandTip = 36,  // isShow, and an optional immediately
  RefreshWheelBtn = 37,
  RefreshCoinText = 38,
  RefreshBuildEngineerUI = 39,
  ShowMissionComplete = 42,
  ShowBeginSailHand = 45,
  RefreshOfflineTipsUI = 46,
  ShowOfflineBtnUI = 47,
  ShowSocialMediaBtnUI = 48,
  ShowPortBuildingBtnUI = 49,
  ShowPortBuildBtnTagTips = 50,
  OpenAndroidReview = 51,
  ShowPortInvest = 52,
  RefreshPersonalIcon = 53,
  PrepareSignDayDisplay = 54,
  PrepareWheelDisplay = 55,
  ShowContent = 56,
  InitActivityEntryItems = 57,
  ShowActivityEventConAnima = 60,
  RefreshActivityUI = 63,
  RefreshActivityProgress = 64,
  RefreshEmployeeManagementTips = 65,
  RefreshDisembarkVisitorView = 66,
  RefreshShowShipSkinBtn = 67,
  RefreshShowEmployeeRestUI = 68,  // with the idling staff member
  RefreshHideEmployeeRestUI = 69,
  RefreshGuestLotteryBtnTips = 70,
  RefreshSystemItemWithoutCon = 71,
  RefreshFuelOilBtn = 72,
  RefreshLeftCon = 73,
  RefreshSignDayBtn = 105,
  RefreshLimitBtn = 106,
  RefreshSavingDiamondTime = 109,
  RefreshSavingDiamond = 111,
  RefreshSailingStarBtn = 113,
  RefreshSailingStarBtnTime = 114,
  RefreshFirstGiftBtn = 115,
  RefreshEndlessBtn = 116,
  RefreshEndlessBtnTime = 117,
  RefreshDailyBtn = 118,
  RefreshDailyBtnTime = 119,
  RefreshGiftList = 120,
  RefreshPassGiftBtn = 121,
  RefreshPassGiftBtnTip = 122,
  RefreshSkinMergeGiftBtn = 124,
  RefreshSkinMergeGiftTime = 125,
  RefreshHalloweenBtn = 126,
  RefreshHalloweenBtnRedPoint = 127,
  RefreshStoreTagTigs = 128,
  InitDiamondTimeLimitedBtn = 129,
  RefreshDiamondTimeLimitedBtnTime = 130,
  InitEmpTimeLimitedBtn = 131,
  RefreshEmpTimeLimitedBtnTime = 132,
  // One value, two names: it only refreshes the Christmas-contest entry.
  RefreshChristmasEntryBtn = 133,
  RebuildAllActivityBtnCon = 133,
  RefreshTimePassCardBtnRedPoint = 200,
  RefreshTimePassCardBtn = 201
)

// The HUD's entries that a level-up can unlock (message 71).
SYS_ENUM(MainPanelSystemItem, int32_t, None = 0, SignDay = 1, RewardWheel = 2, GuestLottery = 3)

// Queries answered by the main panel with a screen node (fly targets and tutorial anchors); any
// other id answers null.
SYS_ENUM(MainPanelQuery, int32_t,
  GetCoinIcon = 1,
  GetDiamondIcon = 2,
  GetExpIcon = 3,
  GetOilRect = 4,
  GetSavingDiamondBtn = 5,
  GetTurnTable = 6,
  GetSignDay = 7,
  GetGiftConRect = 8,
  GetShopingBtn = 9,
  GetGuestLotteryBtnRect = 10
)

}  // namespace Marovia
