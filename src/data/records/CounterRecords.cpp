/*
 * Does the capped counting and the day test behind the daily advert counters.
 */
#include "data/records/CounterRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

bool ShopAdData::AddCapped(int32_t& count, int32_t num, int32_t limit) {
  // The 64-bit sum cannot overflow before the comparison; with count 4, num 3 and limit 5, the sum
  // 7 is stored as 5.
  const int64_t sum = static_cast<int64_t>(count) + num;
  if (sum >= limit) {
    count = limit;
    return true;
  }
  count = static_cast<int32_t>(sum);
  return false;
}

bool ShopAdData::IsSameDay(const sys::DateTime& date) const {
  if (!dateTimeEx) return false;
  const sys::DateTime stored = dateTimeEx->DateTime();
  return stored.Year() >= date.Year() && stored.Month() >= date.Month() && stored.Day() >= date.Day();
}

// PayCount and dateTimeEx are left alone, so the new day has to be stamped separately.
void ShopAdData::ClearDailyCounts() {
  CoinAdCount = 0;
  StaminaAdCount = 0;
  DiamondAdCount = 0;
  EmpCerFreeCount = 0;
}

SYS_JSON_DEFINE(ShopAdData)
SYS_JSON_DEFINE(SpeedUpSaveData)

}  // namespace Marovia
