#pragma once
// Saved records of the daily advert counters and of the game speed-up.
#include <cstdint>
#include <memory>

#include "framework/time/DateTimeEx.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

// Saved under "ShopAdDataPath". A new record gets its day from the save model (now).
struct ShopAdData {
  static constexpr const char* SaveKey = "ShopAdDataPath";

  int32_t CoinAdCount = 0;
  int32_t StaminaAdCount = 0;
  int32_t DiamondAdCount = 0;
  int32_t EmpCerFreeCount = 0;
  std::shared_ptr<Vosk::DateTimeEx> dateTimeEx;  // the day the counts belong to
  int32_t PayCount = 0;  // purchases, never reset

  // Adds to a count and keeps it at most `limit`; true when the limit is reached.
  static bool AddCapped(int32_t& count, int32_t num, int32_t limit);
  // The stored day is the day of `date` or later, compared field by field (year, month, day)
  // as the day change has always done: a clock set back to an earlier day of a later month
  // counts as a new day.
  bool IsSameDay(const sys::DateTime& date) const;
  // Zeroes the four daily counts.
  void ClearDailyCounts();

  SYS_JSON_FIELDS(ShopAdData, CoinAdCount, StaminaAdCount, DiamondAdCount, EmpCerFreeCount, dateTimeEx, PayCount)
  SYS_JSON_HOOKS(ShopAdData)
};

// Saved under "SpeedUpSaveDataPath". A missing advert day is set to now by the save model.
struct SpeedUpSaveData {
  static constexpr const char* SaveKey = "SpeedUpSaveDataPath";

  float Timer = 0.0f;  // seconds of speed-up left
  bool IsSpeeding = false;  // runs now (only at sea)
  int32_t SpeedUpCount = 0;
  std::shared_ptr<Vosk::DateTimeEx> ADDateTime;  // the day of ADCount
  int32_t ADCount = 0;
  int32_t SailCount = -1;  // the voyage count at the last speed-up

  bool CanSpeeding() const { return Timer > 0.0f; }

  SYS_JSON_FIELDS(SpeedUpSaveData, Timer, IsSpeeding, SpeedUpCount, ADDateTime, ADCount, SailCount)
  SYS_JSON_HOOKS(SpeedUpSaveData)
};

}  // namespace Marovia
