#pragma once
// The Halloween pass record, read and written whole by its model under its own key.
#include <cstdint>

#include "data/config/records/KeyEnums.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/DateTime.h"
#include "seasonal/pass/TimePassCardSaveData.h"

namespace Marovia {

SYS_ENUM(ActivityState, int32_t, HalloweenSwitchNotOpen = -2, LvNotEnoughNotStart = -1, TimeNotStart = 0, Running = 1,
         JoinEnd = 2, NotJoinEnd = 3)

// Why a state check runs.
SYS_ENUM(RefreshStateType, int32_t, Init = 0, Online = 1, UpDate = 2, UpLv = 3)

// The kind of a day's grand prize, numbered like the days.
SYS_ENUM(MaroviaHalloweenReward, int32_t, Head = 1, Role = 2, Skin = 3)

struct HalloweenDayData {
  int32_t CardType = 0;  // 1 once the day's premium card is bought
  sys::Dictionary<HalloweenCardType, sys::Dictionary<int32_t, RewardState>> State;
  int32_t OnlineTime = 0;  // minutes counted for the day

  SYS_JSON_FIELDS(HalloweenDayData, CardType, State, OnlineTime)
  SYS_JSON_HOOKS(HalloweenDayData)
};

struct HalloweenSaveData {
  sys::DateTime HalloweenStartTime;  // the date this player's run started
  sys::DateTime HalloweenEndTime;    // the start + the run's days
  sys::DateTime LastLoginDay;        // the last date counted as a login day
  ActivityState State = ActivityState::HalloweenSwitchNotOpen;
  int32_t CumulativeLoginDays = 0;
  sys::Dictionary<int32_t, HalloweenDayData> rewardState;
  bool isFirstOpenPanel = false;

  SYS_JSON_FIELDS(HalloweenSaveData, HalloweenStartTime, HalloweenEndTime, LastLoginDay, State, CumulativeLoginDays,
                  rewardState, isFirstOpenPanel)
  SYS_JSON_HOOKS(HalloweenSaveData)
};

}  // namespace Marovia
