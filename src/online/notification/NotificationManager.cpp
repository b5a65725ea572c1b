/*
 * Turns game events and timers into local notifications and keeps a small saved record that stops
 * the advert reminder from being set twice for one day. The reminder methods work out a tag, a
 * text key and a delay in seconds, then pass them through ScheduleKind, which looks up the text,
 * to ScheduleLocalNotification, which hands the notice to the platform bridge and tells observers.
 * OnInit has to run first, because it finds the storage, the save model and the assets and loads
 * the record. Without those services the methods that need them do nothing or skip the save.
 */
#include "online/notification/NotificationManager.h"

#include <cmath>

#include "backend/core/FirebaseCore.h"
#include "common/bridges/Notifications.h"
#include "common/i18n/I18n.h"
#include "common/records/ConfigRows.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/storage/StorageSystem.h"
#include "people/visitors/VisitorManager.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/Device.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace mc = MaroviaCommon;

SYS_JSON_DEFINE(NotificationSaveData)

namespace {

// Both events live in one singleton, so every caller of Scheduled and Cancelled subscribes to the
// same pair, whichever manager object raises them.
struct NotificationStatics {
  sys::Event<NotificationTag, int64_t> scheduled;
  sys::Event<NotificationTag> cancelled;
};
NotificationStatics& NotificationManagerStatics() { return sys::Singleton<NotificationStatics>::I(); }

// An activity's notices: its preview tag (open is +5, end +10) and the stem of its text keys.
struct NotificationActivityNotice {
  NotificationTag preview;
  const char* stem;
};

// Returns a pointer to a function-local static, which stays valid for the rest of the run, or null
// for an activity without notices. The stem need not resemble the activity's name: the grid game's
// texts use "openbox".
const NotificationActivityNotice* NotificationNoticeOf(mc::ActivityId id) {
  static const NotificationActivityNotice grid{NotificationTag::Activity_Grid_Preview, "openbox"};
  static const NotificationActivityNotice match{NotificationTag::Activity_Match_Preview, "puzzlematch"};
  static const NotificationActivityNotice merge{NotificationTag::Activity_Merge_Preview, "merge"};
  static const NotificationActivityNotice rank{NotificationTag::Activity_Rank_Preview, "rank"};
  static const NotificationActivityNotice jigsaw{NotificationTag::Activity_Puzzle_Preview, "jigsawpuzzle"};
  switch (id) {
    case mc::ActivityId::GridBasedGame: return &grid;
    case mc::ActivityId::PuzzleMatch: return &match;
    case mc::ActivityId::MergeActivity: return &merge;
    case mc::ActivityId::Leaderboard: return &rank;
    case mc::ActivityId::JigsawPuzzle: return &jigsaw;
    default: return nullptr;
  }
}

// Relies on the enum listing the five activities in the same order in its preview, open and end
// blocks. Activity_Rank_Preview is 11, so offset 5 gives 16, Activity_Rank_Open, and offset 10
// gives 21, Activity_Rank_End. A tag inserted between the blocks would break this.
NotificationTag NotificationNoticeTag(NotificationTag preview, int32_t offset) {
  return static_cast<NotificationTag>(static_cast<int32_t>(preview) + offset);
}

int64_t NotificationSecondsUntil(sys::DateTime target) {
  // Rounds down, so 0.6 seconds left becomes 0 and a target just passed becomes -1. The scheduling
  // methods ignore both.
  return static_cast<int64_t>(std::floor((target - TimeSystem::GetLocalTime()).TotalSeconds()));
}

}  // namespace

// Each field gets its own date object, so changing one later does not change the other three.
NotificationSaveData::NotificationSaveData(sys::DateTime date)
    : PowerDT(std::make_shared<Vosk::DateTimeEx>(date)),
      RecallDT(std::make_shared<Vosk::DateTimeEx>(date)),
      ResearchPortDT(std::make_shared<Vosk::DateTimeEx>(date)),
      AdCountDT(std::make_shared<Vosk::DateTimeEx>(date)) {}

sys::Event<NotificationTag, int64_t>& NotificationManager::Scheduled() { return NotificationManagerStatics().scheduled; }
sys::Event<NotificationTag>& NotificationManager::Cancelled() { return NotificationManagerStatics().cancelled; }

// Lets callers reach the advert reminder through the narrow interface without knowing the manager
// class.
IAdReminders* IAdReminders::In(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<NotificationManager>(scope, findInParent);
}

NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::OnInit() {
  // Without a scope the three pointers stay null, which is why later methods test them before use.
  if (Vosk::ILifeScope* scope = ThisScope()) {
    storage_ = scope->Get<Vosk::StorageSystem>(true);
    saveModel_ = scope->Get<MaroviaSaveModel>(false);
    assetsManager_ = scope->Get<AssetsManager>(false);
  }
  if (storage_)
    notificationSaveData =
        Utils::ReadDataByVer<std::shared_ptr<NotificationSaveData>>(*storage_, NotificationSaveData::SaveKey);
  // MinValue stands for "no reminder set yet": it can never equal a coming morning, so the first
  // AdCountResetNoti goes through.
  if (!notificationSaveData) notificationSaveData = std::make_shared<NotificationSaveData>(sys::DateTime::MinValue());
  // A stored record may lack this date, so the gap is filled before other code reads it.
  if (!notificationSaveData->AdCountDT)
    notificationSaveData->AdCountDT = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::MinValue());
  SetupAdjustPushToken();
}

// A failed write is only logged. The record in memory is kept, and the next save writes it whole
// again.
void NotificationManager::SaveNoti() {
  if (!storage_ || !notificationSaveData) return;
  try {
    Utils::SaveDataByVer(*storage_, NotificationSaveData::SaveKey, *notificationSaveData);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[Notification] the record was not saved: ") + e.what());
  }
}

// A null record is ignored, so the present one survives. The same gap in AdCountDT is filled as at
// start, because a restored record may lack it too.
void NotificationManager::SetData(std::shared_ptr<NotificationSaveData> data) {
  if (!data) return;
  notificationSaveData = std::move(data);
  if (!notificationSaveData->AdCountDT)
    notificationSaveData->AdCountDT = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::MinValue());
  SaveNoti();
}

void NotificationManager::SetupAdjustPushToken() {
  std::optional<std::string> token;
  try {
    // Asking for the token may throw. That must not stop OnInit, so the method logs the failure
    // and returns.
    token = FirebaseExt::FirebaseCore::RequestFirebaseMessageToken();
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[Notification] no push token: ") + e.what());
    return;
  }
  // The hand-over goes through Java classes, so it is made only on an Android device and only with
  // a token that is not empty.
  if (!token || token->empty() || engine::Application::isEditor() ||
      engine::Application::platform() != engine::RuntimePlatform::Android)
    return;
  try {
    platform::AndroidJavaObject activity = platform::Device::CurrentActivity();
    platform::AndroidJavaClass adjust("com.adjust.sdk.Adjust");
    adjust.CallStatic("setPushToken", *token, activity);
    activity.Dispose();
    adjust.Dispose();
  } catch (const std::exception& e) {
    // The token itself is a secret of the device: only the failure is logged.
    engine::Debug::LogWarning(std::string("[Notification] the push token was not handed over: ") + e.what());
  }
}

void NotificationManager::PortRevenueNoti(int32_t afterSeconds) {
  ScheduleKind(NotificationTag::portRevenue, "Main_des_port_tips", afterSeconds);
}

void NotificationManager::FuelMaxNoti(int32_t afterSeconds) {
  ScheduleKind(NotificationTag::fuel, "Main_des_fuel_tips", afterSeconds);
}

void NotificationManager::OneDayNoti(int32_t afterSeconds) {
  ScheduleKind(NotificationTag::oneDay, "Main_des_hangup_tips", afterSeconds);
}

void NotificationManager::SetNoti() {
  DailyMissionNoti();
  OfflineRevenueNoti();
}

void NotificationManager::DailyMissionNoti() {
  // Date() drops the time of day, so adding a day gives the coming midnight. At 21:30:00 the delay
  // is 9000 seconds, and at exactly 00:00:00 it is a full day, 86400. Within the last second
  // before midnight it rounds down to 0 and nothing is set.
  const sys::DateTime midnight = TimeSystem::GetLocalTime().Date().AddDays(1);
  ScheduleKind(NotificationTag::dailyMission, "Main_des_task_tips", NotificationSecondsUntil(midnight));
}

// The null and empty checks come before the visitor loop, which uses the assets pointer without
// testing it again. One visitor whose role has a benefit other than zero is enough to answer true.
bool NotificationManager::OfflineRevenueDue() const {
  if (!saveModel_ || !saveModel_->CanCalcOfflineTime()) return false;
  if (!saveModel_->VisitorIdSaveData || saveModel_->VisitorIdSaveData->AllIds.empty()) return false;
  if (!assetsManager_) return false;
  for (const auto& info : VisitorManager::I().AllVisitorsList()) {
    if (!info) continue;
    // The try sits inside the loop, so a role without a row skips that one visitor and the search
    // goes on.
    try {
      if (assetsManager_->GetVisitorConfig(info->RoleType).AdditionalBenefits != 0.0f) return true;
    } catch (const std::exception&) {
      // A role without a row brings no benefit.
    }
  }
  return false;
}

void NotificationManager::OfflineRevenueNoti() {
  if (!OfflineRevenueDue()) return;
  ScheduleKind(NotificationTag::offlineRevenue, "Main_des_offline_tips", OfflineRevenueSeconds);
}

void NotificationManager::AdCountResetNoti() {
  // This method can run before OnInit has made the record, so it creates one when needed.
  if (!notificationSaveData) notificationSaveData = std::make_shared<NotificationSaveData>(sys::DateTime::MinValue());
  // The target is always tomorrow's 07:00, even in the small hours. At 23:00 the delay is 8 hours,
  // 28800 seconds; at 02:00 it is 29 hours, 104400 seconds, and not the 5 hours to the same
  // morning.
  const sys::DateTime target = TimeSystem::GetLocalTime().Date().AddDays(1).AddHours(AdReminderHour);
  // Further calls on the same day compute the same target and stop here, so neither the
  // notification nor the record is written again.
  if (notificationSaveData->AdCountDT && notificationSaveData->AdCountDT->DateTime() == target) return;
  ScheduleKind(NotificationTag::adCount, AdReminderTextKey, NotificationSecondsUntil(target));
  notificationSaveData->AdCountDT = std::make_shared<Vosk::DateTimeEx>(target);
  SaveNoti();
}

void NotificationManager::ActivityNoti(mc::ActivityId activityId, mc::ActivityDetailStatus status,
                                       int64_t afterSeconds) {
  const NotificationActivityNotice* notice = NotificationNoticeOf(activityId);
  if (!notice) return;
  // For JigsawPuzzle with status Open this leads to the key "Main_des_jigsawpuzzle_start" and the
  // tag Activity_Puzzle_Open. A status other than the three below schedules nothing.
  const std::string stem = std::string("Main_des_") + notice->stem;
  switch (status) {
    case mc::ActivityDetailStatus::Preview: ScheduleKind(notice->preview, stem + "_preview", afterSeconds); break;
    case mc::ActivityDetailStatus::Open: ScheduleKind(NotificationNoticeTag(notice->preview, 5), stem + "_start", afterSeconds); break;
    case mc::ActivityDetailStatus::Close: ScheduleKind(NotificationNoticeTag(notice->preview, 10), stem + "_end", afterSeconds); break;
    default: break;
  }
}

void NotificationManager::CloseActivityNoti(mc::ActivityId activityId) {
  const NotificationActivityNotice* notice = NotificationNoticeOf(activityId);
  if (!notice) return;
  auto* bridge = Brisel::Notifications::Notifications::Instance();
  // The offsets must match those used in ActivityNoti, or a notice set there would stay pending.
  // All three tags are cancelled without asking which of them are set.
  for (int32_t offset : {0, 5, 10}) {
    const NotificationTag tag = NotificationNoticeTag(notice->preview, offset);
    if (bridge) bridge->Cancel(sys::EnumToString(tag));
    // Observers are told even when there is no bridge, unlike the scheduled event, which needs a
    // successful pass through the checks.
    NotificationManagerStatics().cancelled.Invoke(tag);
  }
}

void NotificationManager::ScheduleKind(NotificationTag tag, const std::string& textKey, int64_t afterSeconds) {
  if (afterSeconds <= 0) return;
  // The text is looked up now and fixed in the notice, so a later change of language does not
  // alter one already pending. A missing text gives an empty body, and the notice is still
  // scheduled.
  auto body = StagioSDK::I18n::Instance().GetTextOrNull(textKey);
  ScheduleLocalNotification(tag, body.value_or(std::string()), afterSeconds);
}

void NotificationManager::ScheduleLocalNotification(NotificationTag tag, const std::string& content,
                                                    int64_t afterSeconds) {
  // Repeated from ScheduleKind because this method is public and can be called directly.
  if (afterSeconds <= 0) return;
  auto* bridge = Brisel::Notifications::Notifications::Instance();
  // A request made while notifications are off is dropped, not queued, so turning them on later
  // does not bring it back.
  if (!bridge || !bridge->IsNotificationEnabled()) return;
  bridge->ScheduleLocalNotification(content, afterSeconds, std::string(sys::EnumToString(tag)), std::string(Title),
                                    true, false);
  // Raised only after the bridge has been called, so an early return above is never reported as
  // scheduled.
  NotificationManagerStatics().scheduled.Invoke(tag, afterSeconds);
}

}  // namespace Marovia
