/*
 * Records when an advert reminder is due; cutting the time down to the date first makes two calls
 * on one day give equal targets.
 */
#include "online/NotificationManager.h"

#include <algorithm>

#include "common/time/TimeSystem.h"

namespace Marovia {

NotificationManager::~NotificationManager() = default;

void NotificationManager::AdCountResetNoti() {
  const sys::DateTime target = TimeSystem::GetLocalTime().Date().AddDays(1).AddHours(AdReminderHour);
  if (std::find(adReminders_.begin(), adReminders_.end(), target) != adReminders_.end()) return;
  adReminders_.push_back(target);
}

}  // namespace Marovia
