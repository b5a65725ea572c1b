#pragma once
// The online-time pass record, read and written whole by its model under its own key, and the
// reward states it shares with the Halloween pass.
#include <cstdint>

#include "data/config/records/KeyEnums.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

SYS_ENUM(TimePassActivityState, int32_t, None = -4, SwitchNotOpen = -3, NoEnableSeasonId = -2,
         LvNotEnoughNotStart = -1, AdvanceNotice = 0, Running = 1, Ending = 2)

// Why a season analysis runs.
SYS_ENUM(RefreshActivityState, int32_t, InitData = 1, OnLineRefresh = 2, UpDate = 3, UpLv = 4)

// One pass reward: `None` no such reward, `NotReach` still short of online time, `NotReceive`
// claimable, `Received` claimed.
SYS_ENUM(RewardState, int32_t, None = -2, NotReach = -1, NotReceive = 0, Received = 1)

struct TimePassDayDate {
  int32_t CardType = 0;   // 1 once the day's premium card is bought
  int32_t OnlineTime = 0;  // units counted for the day
  sys::Dictionary<TimePassCardType, sys::Dictionary<int32_t, RewardState>> State;

  void Reset();

  SYS_JSON_FIELDS(TimePassDayDate, CardType, OnlineTime, State)
  SYS_JSON_HOOKS(TimePassDayDate)
};

struct TimePassCardSaveData {
  sys::DateTime lastLoginDateTime;  // local midnight of the last reset or of the last new date seen
  int32_t SeasonId = -1;
  Marovia::TimePassActivityState TimePassActivityState = Marovia::TimePassActivityState::None;
  int32_t CumulativeLoginDays = 0;
  sys::Dictionary<int32_t, TimePassDayDate> TimePassDayDateDic;

  // A record of no season, dated today.
  void Reset();

  SYS_JSON_FIELDS(TimePassCardSaveData, lastLoginDateTime, SeasonId, TimePassActivityState, CumulativeLoginDays,
                  TimePassDayDateDic)
  SYS_JSON_HOOKS(TimePassCardSaveData)
};

}  // namespace Marovia
