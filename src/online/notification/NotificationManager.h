#pragma once
// The game's local notifications. Each kind has a tag; scheduling a tag again replaces its
// pending notification. So far the kinds that the voyage, fuel and port managers schedule, and
// the advert reminder (kept as the moments asked for until its bridge call comes).
#include <cstdint>
#include <string>
#include <vector>

#include "framework/scope/AbstractRoles.h"
#include "runtime/core/EnumNames.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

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

class NotificationManager : public Vosk::AbstractExecutor {
  SYS_TYPE(NotificationManager, "Marovia.NotificationManager", Vosk::AbstractExecutor)
 public:
  static constexpr const char* Title = "My Marovia";

  NotificationManager();
  ~NotificationManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }

  // The kinds scheduled after the caller's delay; the body is the current text of their key.
  virtual void PortRevenueNoti(int32_t afterSeconds);
  virtual void FuelMaxNoti(int32_t afterSeconds);
  virtual void OneDayNoti(int32_t afterSeconds);

  // Nothing when the delay is not positive or notifications are off; otherwise replaces the
  // pending notification of the tag.
  void ScheduleLocalNotification(NotificationTag tag, const std::string& content, int64_t afterSeconds);

  static constexpr const char* AdReminderTextKey = "Main_des_advertisement_tips";
  static constexpr int32_t AdReminderHour = 7;
  // The advert reminder at 07:00 of the next day (trusted local time), once per target date.
  virtual void AdCountResetNoti();
  // The daily-mission and offline-earnings notifications the HUD sets on its first show, and the
  // offline-earnings one when the game loses focus: these kinds have no delay to schedule with, so
  // nothing is scheduled.
  virtual void SetNoti() {}
  virtual void OfflineRevenueNoti() {}
  // Every advert reminder asked for, in order.
  const std::vector<sys::DateTime>& AdReminders() const { return adReminders_; }

 private:
  std::vector<sys::DateTime> adReminders_;
  void ScheduleKind(NotificationTag tag, const std::string& textKey, int64_t afterSeconds);
};

}  // namespace Marovia
