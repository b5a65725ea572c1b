#include "online/notification/NotificationManager.h"

#include <algorithm>

#include "common/bridges/Notifications.h"
#include "common/i18n/I18n.h"
#include "common/time/TimeSystem.h"

namespace Marovia {

NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::PortRevenueNoti(int32_t afterSeconds) {
  ScheduleKind(NotificationTag::portRevenue, "Main_des_port_tips", afterSeconds);
}

void NotificationManager::FuelMaxNoti(int32_t afterSeconds) {
  ScheduleKind(NotificationTag::fuel, "Main_des_fuel_tips", afterSeconds);
}

void NotificationManager::OneDayNoti(int32_t afterSeconds) {
  ScheduleKind(NotificationTag::oneDay, "Main_des_hangup_tips", afterSeconds);
}

void NotificationManager::AdCountResetNoti() {
  const sys::DateTime target = TimeSystem::GetLocalTime().Date().AddDays(1).AddHours(AdReminderHour);
  if (std::find(adReminders_.begin(), adReminders_.end(), target) != adReminders_.end()) return;
  adReminders_.push_back(target);
}

namespace {

// The preview tag of each activity and the stem of its texts; the open tag is the preview tag plus
// 5, the end tag plus 10.
struct ActivityNoticeRow {
  MaroviaCommon::ActivityId id;
  NotificationTag previewTag;
  const char* textStem;
};

constexpr ActivityNoticeRow ActivityNoticeRows[] = {
    {MaroviaCommon::ActivityId::GridBasedGame, NotificationTag::Activity_Grid_Preview, "Main_des_openbox_"},
    {MaroviaCommon::ActivityId::PuzzleMatch, NotificationTag::Activity_Match_Preview, "Main_des_puzzlematch_"},
    {MaroviaCommon::ActivityId::MergeActivity, NotificationTag::Activity_Merge_Preview, "Main_des_merge_"},
    {MaroviaCommon::ActivityId::Leaderboard, NotificationTag::Activity_Rank_Preview, "Main_des_rank_"},
    {MaroviaCommon::ActivityId::JigsawPuzzle, NotificationTag::Activity_Puzzle_Preview, "Main_des_jigsawpuzzle_"},
};

const ActivityNoticeRow* ActivityNoticeOf(MaroviaCommon::ActivityId id) {
  for (const auto& row : ActivityNoticeRows)
    if (row.id == id) return &row;
  return nullptr;
}

NotificationTag ShiftedNoticeTag(NotificationTag tag, int32_t by) {
  return static_cast<NotificationTag>(static_cast<int32_t>(tag) + by);
}

}  // namespace

void NotificationManager::ActivityNoti(MaroviaCommon::ActivityId activityId, MaroviaCommon::ActivityDetailStatus status,
                                       int64_t afterSeconds) {
  const ActivityNoticeRow* row = ActivityNoticeOf(activityId);
  if (!row) return;
  using St = MaroviaCommon::ActivityDetailStatus;
  switch (status) {
    case St::Preview: ScheduleKind(row->previewTag, std::string(row->textStem) + "preview", afterSeconds); break;
    case St::Open: ScheduleKind(ShiftedNoticeTag(row->previewTag, 5), std::string(row->textStem) + "start", afterSeconds); break;
    case St::Close: ScheduleKind(ShiftedNoticeTag(row->previewTag, 10), std::string(row->textStem) + "end", afterSeconds); break;
    default: break;
  }
}

void NotificationManager::CloseActivityNoti(MaroviaCommon::ActivityId activityId) {
  const ActivityNoticeRow* row = ActivityNoticeOf(activityId);
  auto* bridge = Brisel::Notifications::Notifications::Instance();
  if (!row || !bridge) return;
  for (int32_t by : {0, 5, 10}) bridge->Cancel(std::string(sys::EnumToString(ShiftedNoticeTag(row->previewTag, by))));
}

void NotificationManager::ScheduleKind(NotificationTag tag, const std::string& textKey, int64_t afterSeconds) {
  if (afterSeconds <= 0) return;
  auto body = StagioSDK::I18n::Instance().GetTextOrNull(textKey);
  ScheduleLocalNotification(tag, body.value_or(std::string()), afterSeconds);
}

void NotificationManager::ScheduleLocalNotification(NotificationTag tag, const std::string& content,
                                                    int64_t afterSeconds) {
  if (afterSeconds <= 0) return;
  auto* bridge = Brisel::Notifications::Notifications::Instance();
  if (!bridge || !bridge->IsNotificationEnabled()) return;
  bridge->ScheduleLocalNotification(content, afterSeconds, std::string(sys::EnumToString(tag)), std::string(Title),
                                    true, false);
}

}  // namespace Marovia
