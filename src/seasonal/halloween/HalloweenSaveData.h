#pragma once
// The Halloween pass record, saved whole under "HalloweenSaveDataPath".
#include <cstdint>
#include <memory>
#include <string>

#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

// One configured day: the premium card bought (1) or not (0), each card type's claim states by
// gift bag id, and the online minutes counted for the day.
struct HalloweenDayData {
  int32_t CardType = 0;
  sys::Dictionary<std::string, sys::Dictionary<int32_t, int32_t>> State;
  int32_t OnlineTime = 0;
  SYS_JSON_FIELDS(HalloweenDayData, CardType, State, OnlineTime)
  SYS_JSON_HOOKS(HalloweenDayData)
};

struct HalloweenSaveData {
  static constexpr const char* SaveKey = "HalloweenSaveDataPath";

  std::shared_ptr<Vosk::DateTimeEx> HalloweenStartTime;
  std::shared_ptr<Vosk::DateTimeEx> HalloweenEndTime;
  std::shared_ptr<Vosk::DateTimeEx> LastLoginDay;
  int32_t State = -2;  // an ActivityState
  int32_t CumulativeLoginDays = 0;
  sys::Dictionary<int32_t, std::shared_ptr<HalloweenDayData>> rewardState;
  bool isFirstOpenPanel = false;
  SYS_JSON_FIELDS(HalloweenSaveData, HalloweenStartTime, HalloweenEndTime, LastLoginDay, State, CumulativeLoginDays,
                  rewardState, isFirstOpenPanel)
  SYS_JSON_HOOKS(HalloweenSaveData)
};

}  // namespace Marovia
