#pragma once
// The game's bridge to the maker's local-notification library. The receiver object
// "Notifications" hosts the routine that hands the permission answer to the caller one frame
// after the implementation answered, on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/bridges/NotificationsImpl.h"
#include "engine/core/MonoBehaviour.h"

namespace Brisel::Notifications {

class Notifications : public engine::MonoBehaviour {
 public:
  static constexpr const char* ReceiverName = "Notifications";

  static Notifications* Instance();
  void Awake() override;

  void RequestAuthorization(std::function<void(bool)> callback);
  // A null title or tag is sent as "".
  void ScheduleLocalNotification(const std::string& content, int64_t expectShowAfterSeconds,
                                 const std::optional<std::string>& tag, const std::optional<std::string>& title,
                                 bool cancelPrevious, bool canShowInForeground);
  void SetIsPaidUser() { _impl->SetIsPaidUser(); }
  void Cancel(const std::string& tag) { _impl->Cancel(tag); }
  void CancelAll() { _impl->CancelAll(); }
  bool IsNotificationEnabled() { return _impl->IsNotificationEnabled(); }
  void OpenNotificationSettings() { _impl->OpenNotificationSettings(); }

  INotifications& Impl() { return *_impl; }

 private:
  void HandOver(std::function<void(bool)> callback, bool granted);
  std::unique_ptr<INotifications> _impl;
};

}  // namespace Brisel::Notifications
