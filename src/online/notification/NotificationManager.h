#pragma once
// The game's local notifications. Each kind has a tag; scheduling a tag again replaces its
// pending notification, so every reminder reflects the latest state. The record
// "NotificationSaveData" keeps the morning of the last advert-reset reminder, so that one is
// scheduled once per target day. At start the push-messaging token goes to the attribution SDK.
#include <cstdint>
#include <memory>
#include <string>

#include "common/enums/GameEnums.h"
#include "data/services/SaveModelNeighbours.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/core/EnumNames.h"
#include "runtime/core/Event.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/DateTime.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

class MaroviaSaveModel;
class AssetsManager;

// The tag sent to the library is the enumerator's name.
SYS_ENUM(NotificationTag, int32_t,
  None = 0,
  dailyMission = 1,
  offlineRevenue = 2,
  adCount = 3,
  portRevenue = 4,
  fuel = 5,
  oneDay = 6,
  Activity_Merge_Preview = 7,
  Activity_Grid_Preview = 8,
  Activity_Match_Preview = 9,
  Activity_Puzzle_Preview = 10,
  Activity_Rank_Preview = 11,
  Activity_Merge_Open = 12,
  Activity_Grid_Open = 13,
  Activity_Match_Open = 14,
  Activity_Puzzle_Open = 15,
  Activity_Rank_Open = 16,
  Activity_Merge_End = 17,
  Activity_Grid_End = 18,
  Activity_Match_End = 19,
  Activity_Puzzle_End = 20,
  Activity_Rank_End = 21
)

// Saved whole under "NotificationSaveData"; only AdCountDT is read and written, the other three
// are kept as stored.
struct NotificationSaveData {
  static constexpr const char* SaveKey = "NotificationSaveData";
  NotificationSaveData() = default;
  explicit NotificationSaveData(sys::DateTime date);
  std::shared_ptr<Vosk::DateTimeEx> PowerDT;
  std::shared_ptr<Vosk::DateTimeEx> RecallDT;
  std::shared_ptr<Vosk::DateTimeEx> ResearchPortDT;
  std::shared_ptr<Vosk::DateTimeEx> AdCountDT;  // target of the last advert-reset reminder

  SYS_JSON_FIELDS(NotificationSaveData, PowerDT, RecallDT, ResearchPortDT, AdCountDT)
  SYS_JSON_HOOKS(NotificationSaveData)
};

class NotificationManager : public Vosk::AbstractExecutor, public IAdReminders {
  SYS_TYPE(NotificationManager, "Marovia.NotificationManager", Vosk::AbstractExecutor)
 public:
  static constexpr const char* Title = "My Marovia";
  static constexpr const char* AdReminderTextKey = "Main_des_advertisement_tips";
  static constexpr int32_t AdReminderHour = 7;
  static constexpr int64_t OfflineRevenueSeconds = 14400;

  // What was handed to the library: a tag scheduled (with its delay in seconds), a tag cancelled.
  // For observers such as the runner; the game reads nothing.
  static sys::Event<NotificationTag, int64_t>& Scheduled();
  static sys::Event<NotificationTag>& Cancelled();

  NotificationManager();
  ~NotificationManager() override;
  using AbstractExecutor::InvokeReturn;
  // Reads or creates the record, then hands the push token to the attribution SDK.
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }

  void SaveNoti();
  const std::shared_ptr<NotificationSaveData>& Data() const { return notificationSaveData; }
  // Replaces the record (a restored cloud save) and saves it.
  void SetData(std::shared_ptr<NotificationSaveData> data);

  // The kinds scheduled after the caller's delay; the body is the current text of their key.
  virtual void PortRevenueNoti(int32_t afterSeconds);
  virtual void FuelMaxNoti(int32_t afterSeconds);
  virtual void OneDayNoti(int32_t afterSeconds);

  // Nothing when the delay is not positive or notifications are off; otherwise replaces the
  // pending notification of the tag.
  void ScheduleLocalNotification(NotificationTag tag, const std::string& content, int64_t afterSeconds);

  // The advert reminder at 07:00 of the next day (trusted local time), once per target date; the
  // date is kept even when notifications are off.
  void AdCountResetNoti() override;
  // The daily-mission and offline-earnings reminders the HUD sets when it opens.
  virtual void SetNoti();
  // Midnight of the trusted local day; nothing exactly at midnight.
  virtual void DailyMissionNoti();
  // Four hours ahead, only while offline earnings can be computed and a passenger aboard has a
  // role with extra benefits.
  virtual void OfflineRevenueNoti();
  // An activity's preview, start or end notice; CloseActivityNoti cancels all three.
  virtual void ActivityNoti(MaroviaCommon::ActivityId activityId, MaroviaCommon::ActivityDetailStatus status,
                            int64_t afterSeconds);
  virtual void CloseActivityNoti(MaroviaCommon::ActivityId activityId);

 protected:
  std::shared_ptr<NotificationSaveData> notificationSaveData;

 private:
  void ScheduleKind(NotificationTag tag, const std::string& textKey, int64_t afterSeconds);
  void SetupAdjustPushToken();
  bool OfflineRevenueDue() const;

  Vosk::StorageSystem* storage_ = nullptr;
  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
};

}  // namespace Marovia
