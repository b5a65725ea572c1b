#pragma once
// The maker's local-notification library (com.brisel.notification.Notifications, static methods).
// Scheduled notifications are recorded with their due moment; a new one with cancelPrevious
// replaces the pending one of its tag. areNotificationsEnabled() follows the app setting and, from
// API level 33, the POST_NOTIFICATIONS permission.
#include <string>
#include <vector>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct ScheduledNotification {
  int32_t id = 0;
  std::string body;
  std::string title;
  int64_t delaySeconds = 0;
  bool cancelPrevious = false;
  std::string tag;
  bool canShowInForeground = false;
  int64_t dueUtcTicks = 0;
  bool cancelled = false;
};

struct NotificationsState {
  std::mutex mutex;
  bool appNotificationsOn = true;  // the app's switch in the system settings
  bool paidUser = false;
  int settingsOpened = 0;
  int32_t nextId = 1;
  std::vector<ScheduledNotification> scheduled;  // every schedule call, in order
};

class NotificationsSim : public SimLibrary<NotificationsState> {
 public:
  static constexpr const char* ClassName = "com.brisel.notification.Notifications";

  NotificationsSim();
  static NotificationsSim& Get();

  // Scheduled, not cancelled and not yet shown at the runtime clock's now.
  std::vector<ScheduledNotification> Pending() const;
  static bool Enabled(const NotificationsState& state);
};

}  // namespace platform
