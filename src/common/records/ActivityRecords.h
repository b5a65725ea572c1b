#pragma once
// Saved state of the activity rotation: groups, the timing of each activity and the per-activity
// round counts and entry dates. All times are read against the trusted local time.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/DateTime.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Timing of one activity, saved inside ActivityCarouselSaveData.
struct ActivityDetailSaveData {
  int32_t GroupId = 0;
  int32_t ShowVisitorId = 0;
  mc::ActivityId Id = static_cast<mc::ActivityId>(0);
  std::shared_ptr<Vosk::DateTimeEx> OpenTimeEx;
  int32_t ActivityDur = 0;  // minutes
  std::shared_ptr<Vosk::DateTimeEx> PreviewTimeEx;
  int32_t PreviewDur = 0;  // minutes
  bool HadOpenPage = false;
  mc::ActivityDetailStatus Status = static_cast<mc::ActivityDetailStatus>(0);

  ActivityDetailSaveData() = default;
  ActivityDetailSaveData(int32_t groupId, mc::ActivityId id, mc::ActivityDetailStatus status, int32_t activityDur,
                         int32_t previewDur)
      : GroupId(groupId), Id(id), ActivityDur(activityDur), PreviewDur(previewDur), Status(status) {}

  // OpenTimeEx plus the activity's length; the minimum date without an opening time.
  sys::DateTime EndTime() const;
  // Zero without an opening time.
  sys::TimeSpan OpenRemainingTime() const;
  bool IsActivityEnd() const { return OpenRemainingTime().TotalSeconds() <= 0; }
  sys::DateTime PreviewEndTime() const;
  sys::TimeSpan PreviewRemainingTime() const;
  bool IsPreviewEnd() const { return PreviewRemainingTime().TotalSeconds() <= 0; }
  // Remaining preview seconds over the preview's length; 0 when the preview has no length.
  float PreviewRemainingProgress() const;
  void ModifyActivityDur(int32_t /*seconds*/) {}
  void ModifyPreviewDur(int32_t /*seconds*/) {}

  // The read-only properties are written with their values of the moment and never read back.
  SYS_JSON_FIELDS_EX(ActivityDetailSaveData, (GroupId), (ShowVisitorId), (Id), (OpenTimeEx), (ActivityDur),
                     (PreviewTimeEx), (PreviewDur), (HadOpenPage), (Status), (EndTime, WriteOnly),
                     (IsActivityEnd, WriteOnly), (PreviewEndTime, WriteOnly), (PreviewRemainingProgress, WriteOnly),
                     (IsPreviewEnd, WriteOnly))
  SYS_JSON_HOOKS(ActivityDetailSaveData)

 private:
  // Each span is computed on first use, while it is zero.
  sys::TimeSpan ActivityDurSpan() const;
  sys::TimeSpan PreviewDurSpan() const;
  mutable sys::TimeSpan _activityDurSpan;
  mutable sys::TimeSpan _previewDurSpan;
};

struct ActivityCarouselGroupData {
  int32_t GroupId = 0;
  bool FirstOpen = false;
  int32_t ActivityIndex = -1;
  mc::ActivityId ActivityId = static_cast<mc::ActivityId>(0);
  std::vector<std::shared_ptr<ActivityDetailSaveData>> Activities;

  ActivityCarouselGroupData() = default;
  explicit ActivityCarouselGroupData(int32_t groupId) : GroupId(groupId) {}

  SYS_JSON_FIELDS(ActivityCarouselGroupData, GroupId, FirstOpen, ActivityIndex, ActivityId, Activities)
  SYS_JSON_HOOKS(ActivityCarouselGroupData)
};

// Saved under "ActivityCarouselSaveDataPath".
struct ActivityCarouselSaveData {
  static constexpr const char* SaveKey = "ActivityCarouselSaveDataPath";

  sys::Dictionary<int32_t, std::shared_ptr<ActivityCarouselGroupData>> GroupDic;
  std::vector<int32_t> ShowVisitorIds;
  sys::Dictionary<mc::ActivityId, int32_t> ActivityRoundCountDic;
  // Not created by the constructor: the save model creates it after reading.
  std::shared_ptr<sys::Dictionary<mc::ActivityId, std::shared_ptr<Vosk::DateTimeEx>>> EnterActivityDateDic;

  // A first round is stored as 1; later calls add 1.
  void AddRound(mc::ActivityId id);
  // The stored count, 1 when none.
  int32_t GetRound(mc::ActivityId id) const;
  // Stores today's date (midnight of the trusted local time).
  void SetEnterActivityDate(mc::ActivityId id);
  // The stored date, or today's date when none.
  sys::DateTime GetEnterActivityDate(mc::ActivityId id) const;
  // True from the day after the stored date on.
  bool IsEnterActivityGreaterThanOneDay(mc::ActivityId id) const;

  SYS_JSON_FIELDS(ActivityCarouselSaveData, GroupDic, ShowVisitorIds, ActivityRoundCountDic, EnterActivityDateDic)
  SYS_JSON_HOOKS(ActivityCarouselSaveData)
};

}  // namespace Marovia
