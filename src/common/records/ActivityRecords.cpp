/*
 * Derives an activity's end, remaining time and progress from its saved start dates and minute
 * counts, and keeps rounds and entry dates per activity. In the detail record a cached span gives
 * the end time, and the end time less Now() gives the remainder. Now() is the single clock source
 * here, so the results agree with one another.
 */
#include "common/records/ActivityRecords.h"

#include "common/time/TimeSystem.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

sys::DateTime Now() { return TimeSystem::GetLocalTime(); }
sys::DateTime Today() { return Now().Date(); }

}  // namespace

sys::TimeSpan ActivityDetailSaveData::ActivityDurSpan() const {
  // Zero ticks means not computed yet. ActivityDur has to be final before the first call, because
  // a non-zero span is kept from then on.
  if (_activityDurSpan.Ticks() == 0) _activityDurSpan = sys::TimeSpan::FromMinutes(ActivityDur);
  return _activityDurSpan;
}

sys::TimeSpan ActivityDetailSaveData::PreviewDurSpan() const {
  if (_previewDurSpan.Ticks() == 0) _previewDurSpan = sys::TimeSpan::FromMinutes(PreviewDur);
  return _previewDurSpan;
}

sys::DateTime ActivityDetailSaveData::EndTime() const {
  if (!OpenTimeEx) return sys::DateTime();
  return OpenTimeEx->DateTime() + ActivityDurSpan();
}

sys::TimeSpan ActivityDetailSaveData::OpenRemainingTime() const {
  if (!OpenTimeEx) return sys::TimeSpan();
  // Turns negative once the end has passed, which IsActivityEnd counts as ended, like the zero for
  // a missing opening time.
  return EndTime() - Now();
}

sys::DateTime ActivityDetailSaveData::PreviewEndTime() const {
  if (!PreviewTimeEx) return sys::DateTime();
  return PreviewTimeEx->DateTime() + PreviewDurSpan();
}

sys::TimeSpan ActivityDetailSaveData::PreviewRemainingTime() const {
  if (!PreviewTimeEx) return sys::TimeSpan();
  return PreviewEndTime() - Now();
}

float ActivityDetailSaveData::PreviewRemainingProgress() const {
  const double length = PreviewDurSpan().TotalSeconds();
  if (length == 0) return 0.0f;
  // Falls towards 0: 15 minutes left of a 60 minute preview give 900 / 3600 = 0.25. It is not
  // clamped, so it goes below 0 after the end.
  return static_cast<float>(PreviewRemainingTime().TotalSeconds() / length);
}

void ActivityCarouselSaveData::AddRound(mc::ActivityId id) {
  if (int32_t* count = ActivityRoundCountDic.Find(id)) {
    ++*count;
  } else {
    ActivityRoundCountDic.Set(id, 1);
  }
}

int32_t ActivityCarouselSaveData::GetRound(mc::ActivityId id) const {
  const int32_t* count = ActivityRoundCountDic.Find(id);
  // An activity never added reads the same as one added once; the second AddRound makes it 2.
  return count ? *count : 1;
}

void ActivityCarouselSaveData::SetEnterActivityDate(mc::ActivityId id) {
  // Created here when the reader left it absent, so no caller meets a missing map.
  if (!EnterActivityDateDic) EnterActivityDateDic = std::make_shared<sys::Dictionary<mc::ActivityId, std::shared_ptr<Vosk::DateTimeEx>>>();
  EnterActivityDateDic->Set(id, std::make_shared<Vosk::DateTimeEx>(Today()));
}

sys::DateTime ActivityCarouselSaveData::GetEnterActivityDate(mc::ActivityId id) const {
  if (EnterActivityDateDic) {
    if (const auto* date = EnterActivityDateDic->Find(id); date && *date) return (*date)->DateTime();
  }
  return Today();
}

bool ActivityCarouselSaveData::IsEnterActivityGreaterThanOneDay(mc::ActivityId id) const {
  // Stored dates are midnights, so an entry at 23:00 already counts as one day old an hour later.
  // With no stored date the difference stays under a day and the answer is false.
  return (Now() - GetEnterActivityDate(id)).Days() > 0;
}

SYS_JSON_DEFINE(ActivityDetailSaveData)
SYS_JSON_DEFINE(ActivityCarouselGroupData)
SYS_JSON_DEFINE(ActivityCarouselSaveData)

}  // namespace Marovia
