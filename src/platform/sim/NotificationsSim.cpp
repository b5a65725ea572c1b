/*
 * Keeps a log of scheduled notifications and works out from it which are still to come. Entries
 * are not removed: scheduling appends, cancelling sets a flag, and Pending filters by that flag
 * and the clock. The Java methods and Pending lock the shared state themselves, while Enabled
 * leaves locking to its caller.
 */
#include "platform/sim/NotificationsSim.h"

#include "platform/android/Device.h"
#include "platform/android/Permission.h"
#include "runtime/core/Clock.h"

namespace platform {

bool NotificationsSim::Enabled(const NotificationsState& state) {
  if (!state.appNotificationsOn) return false;
  // At API level 32 the app switch alone decides and the permission is not consulted; at 33 both
  // are needed.
  return Device::SdkInt() < 33 || Permission::HasUserAuthorizedPermission(Permission::PostNotifications);
}

NotificationsSim::NotificationsSim() : SimLibrary(ClassName) {
  auto st = state_;
  Def("scheduleNotification", [st](const sys::Args& a) {
    ScheduledNotification n;
    n.body = TextArg(a, 0);
    n.title = TextArg(a, 1);
    n.delaySeconds = sys::ArgAt<int64_t>(a, 2);
    n.cancelPrevious = sys::ArgAt<bool>(a, 3);
    n.tag = TextArg(a, 4);
    n.canShowInForeground = sys::ArgAt<bool>(a, 5);
    n.dueUtcTicks = sys::Clock::UtcNowTicks() + n.delaySeconds * sys::Clock::TicksPerSecond;
    std::lock_guard<std::mutex> lock(st->mutex);
    // Runs before the new entry is appended, which would otherwise be cancelled with the older
    // ones of its tag.
    if (n.cancelPrevious) {
      for (auto& old : st->scheduled)
        if (old.tag == n.tag) old.cancelled = true;
    }
    n.id = st->nextId++;
    st->scheduled.push_back(n);
    return std::any(n.id);
  });
  DefVoid("setIsPaidUser", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    st->paidUser = true;
  });
  DefVoid("cancel", [st](const sys::Args& a) {
    std::string tag = TextArg(a, 0);
    std::lock_guard<std::mutex> lock(st->mutex);
    for (auto& n : st->scheduled)
      if (n.tag == tag) n.cancelled = true;
  });
  DefVoid("cancelAll", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    for (auto& n : st->scheduled) n.cancelled = true;
  });
  Def("areNotificationsEnabled", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    return std::any(Enabled(*st));
  });
  DefVoid("openAppNotificationSettings", [st](const sys::Args& a) {
    ContextArg(a, 0, "openAppNotificationSettings");
    std::lock_guard<std::mutex> lock(st->mutex);
    ++st->settingsOpened;
  });
}

NotificationsSim& NotificationsSim::Get() { return JavaRegistry::I().Get<NotificationsSim>(ClassName); }

std::vector<ScheduledNotification> NotificationsSim::Pending() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  std::vector<ScheduledNotification> pending;
  // An entry due exactly now no longer counts, so one scheduled with a delay of 0 is not pending
  // even at the same tick.
  int64_t now = sys::Clock::UtcNowTicks();
  for (auto& n : state_->scheduled)
    if (!n.cancelled && n.dueUtcTicks > now) pending.push_back(n);
  return pending;
}

}  // namespace platform
