/*
 * Turns a service answer into a contest record and works out its times. FromAnswer parses the body
 * and lets IsPlausible judge it, so a caller gets either a usable record or null. StartTime and
 * EndTime parse their texts on first use and cache the result; the two remaining-time methods
 * build on EndTime and the game's clock.
 */
#include "seasonal/christmas/ChristmasActivityRoundData.h"

#include "common/time/TimeSystem.h"
#include "engine/core/Debug.h"
#include "framework/json/JsonUtils.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

sys::DateTime ChristmasActivityRoundData::CaluDateTime(const std::string& text) {
  if (text.empty()) return sys::DateTime::MinValue();
  sys::DateTime parsed;
  // The offset in the text is applied here: 08:00:00+08:00 becomes 00:00:00 UTC.
  if (!sys::DateTime::TryParseExact(text, TimeFormat, sys::DateTimeStyles::AdjustToUniversal, parsed))
    return sys::DateTime::MinValue();
  return sys::DateTime::SpecifyKind(parsed, sys::DateTimeKind::Utc);
}

bool ChristmasActivityRoundData::IsTimeText(const std::string& text) {
  sys::DateTime parsed;
  return sys::DateTime::TryParseExact(text, TimeFormat, sys::DateTimeStyles::AdjustToUniversal, parsed);
}

// A cached earliest date-time counts as not parsed yet, so it is parsed again.
sys::DateTime ChristmasActivityRoundData::StartTime() const {
  if (!_startTime || *_startTime == sys::DateTime::MinValue()) _startTime = CaluDateTime(start_at);
  return *_startTime;
}

// Once a real time is cached, a later change to end_at is no longer seen.
sys::DateTime ChristmasActivityRoundData::EndTime() const {
  if (!_endTime || *_endTime == sys::DateTime::MinValue()) _endTime = CaluDateTime(end_at);
  return *_endTime;
}

sys::TimeSpan ChristmasActivityRoundData::RemainingTimeSpan() const { return EndTime() - TimeSystem::GetTime(); }

std::string ChristmasActivityRoundData::RemainingTimeStr() const {
  const sys::TimeSpan left = RemainingTimeSpan();
  if (left.Ticks() <= 0) return "0h0m";
  // Days fold into hours and seconds are dropped: 1 day 2 h 5 min 40 s gives "26h5m", and 59 s
  // gives "0h0m".
  return std::to_string(left.Days() * 24 + left.Hours()) + "h" + std::to_string(left.Minutes()) + "m";
}

bool ChristmasActivityRoundData::IsPlausible(bool forJoin) const {
  if (count1 < 0 || count2 < 0 || score1 < 0 || score2 < 0 || round < 0) return false;
  // No contest has that many players or points: such an answer is refused rather than shown.
  if (count1 > MaxCount || count2 > MaxCount || score1 > MaxCount || score2 > MaxCount) return false;
  // Round 0, the field's default, passes for a query but not for a join.
  if (forJoin && round < 1) return false;
  for (const std::string* t : {&start_at, &end_at})
    if (!t->empty() && !IsTimeText(*t)) return false;
  return true;
}

std::shared_ptr<ChristmasActivityRoundData> ChristmasActivityRoundData::FromAnswer(const std::string& body, bool forJoin) {
  auto data = Vosk::JsonUtils::ToObject<std::shared_ptr<ChristmasActivityRoundData>>(body);
  if (!data) return nullptr;
  if (!data->IsPlausible(forJoin)) {
    engine::Debug::LogWarning("ChristmasActivityRoundData: an implausible round answer is refused (counts " +
                              std::to_string(data->count1) + ", " + std::to_string(data->count2) + ")");
    return nullptr;
  }
  // The flag is among the JSON fields, so a body could set it; clearing it here keeps it out of
  // the service's hands.
  data->IsActivityEnd = false;
  return data;
}

SYS_JSON_DEFINE(ChristmasActivityRoundData)

}  // namespace Marovia
