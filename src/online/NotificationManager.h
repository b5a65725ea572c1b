#pragma once
// Local notifications. So far only the advert reminder is kept: the moments it was asked for,
// one per target date, until the notification texts and the bridge calls come with their service.
#include <vector>

#include "framework/scope/PendingExecutor.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

using Vosk::PendingExecutor;

class NotificationManager : public PendingExecutor {
  SYS_TYPE(NotificationManager, "Marovia.NotificationManager", PendingExecutor)
 public:
  ~NotificationManager() override;

  static constexpr const char* AdReminderTextKey = "Main_des_advertisement_tips";
  static constexpr int32_t AdReminderHour = 7;

  // The advert reminder at 07:00 of the next day (trusted local time), once per target date.
  virtual void AdCountResetNoti();
  // Every advert reminder asked for, in order.
  const std::vector<sys::DateTime>& AdReminders() const { return adReminders_; }

 private:
  std::vector<sys::DateTime> adReminders_;
};

}  // namespace Marovia
