/*
 * Supplies the pass record's JSON definitions and the resets that empty it.
 */
#include "seasonal/pass/TimePassCardSaveData.h"

#include "common/time/TimeSystem.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(TimePassDayDate)
SYS_JSON_DEFINE(TimePassCardSaveData)

void TimePassDayDate::Reset() {
  CardType = 0;
  OnlineTime = 0;
  State.Clear();
}

void TimePassCardSaveData::Reset() {
  CumulativeLoginDays = 0;
  SeasonId = -1;
  // The member hides the enum of the same name here, so the value needs the namespace prefix.
  TimePassActivityState = Marovia::TimePassActivityState::None;
  lastLoginDateTime = TimeSystem::GetLocalTime().Date();
  for (auto& [day, record] : TimePassDayDateDic) record.Reset();
  TimePassDayDateDic.Clear();
}

}  // namespace Marovia
