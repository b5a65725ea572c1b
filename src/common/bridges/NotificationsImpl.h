/*
 * Lets the bridge hold one INotifications object and make the same calls whichever implementation
 * stands behind it. AndroidNotifications overrides the operations for the Java class it names,
 * while DummyNotifications answers in place and touches nothing native. The dummy reports
 * permission as granted and notifications as enabled, so its callers follow the same path as after
 * a user's consent.
 */
#pragma once
// The implementations behind the notification bridge: the maker's Android library, and the inert
// one used where there is no Android.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Brisel::Notifications {

class INotifications {
 public:
  // Must stay virtual: the bridge owns its implementation through a unique_ptr to this interface
  // and deletes it through that type.
  virtual ~INotifications() = default;
  // The answer may come at once or later on the main thread.
  virtual void RequestAuthorization(std::function<void(bool)> callback) = 0;
  virtual void ScheduleLocalNotification(const std::string& body, int64_t expectShowAfterSeconds,
                                         const std::optional<std::string>& tag,
                                         const std::optional<std::string>& title, bool cancelPrevious,
                                         bool canShowInForeground) = 0;
  virtual void SetIsPaidUser() = 0;
  virtual void Cancel(const std::string& tag) = 0;
  virtual void CancelAll() = 0;
  virtual bool IsNotificationEnabled() = 0;
  virtual void OpenNotificationSettings() = 0;
};

class AndroidNotifications : public INotifications {
 public:
  static constexpr const char* ClassName = "com.brisel.notification.Notifications";
  void RequestAuthorization(std::function<void(bool)> callback) override;
  void ScheduleLocalNotification(const std::string& body, int64_t expectShowAfterSeconds,
                                 const std::optional<std::string>& tag, const std::optional<std::string>& title,
                                 bool cancelPrevious, bool canShowInForeground) override;
  void SetIsPaidUser() override;
  void Cancel(const std::string& tag) override;
  void CancelAll() override;
  bool IsNotificationEnabled() override;
  void OpenNotificationSettings() override;
};

class DummyNotifications : public INotifications {
 public:
  // Answers inside the call itself, before RequestAuthorization returns, so a caller must have its
  // own state ready first. A null callback is accepted and ignored.
  void RequestAuthorization(std::function<void(bool)> callback) override {
    if (callback) callback(true);
  }
  // Accepts the request and drops it: nothing is stored, so Cancel and CancelAll have nothing to
  // undo.
  void ScheduleLocalNotification(const std::string&, int64_t, const std::optional<std::string>&,
                                 const std::optional<std::string>&, bool, bool) override {}
  void SetIsPaidUser() override {}
  void Cancel(const std::string&) override {}
  void CancelAll() override {}
  bool IsNotificationEnabled() override { return true; }
  void OpenNotificationSettings() override {}
};

}  // namespace Brisel::Notifications
