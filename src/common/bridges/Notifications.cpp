/*
 * Asks for notification permission and schedules or cancels notifications through a Java class,
 * with failures logged and replaced by a fallback. Awake has to run first, because it picks the
 * implementation that the other bridge methods call through _impl. A permission answer may come at
 * once or later and on another thread; the bridge brings it to the main thread and hands it over
 * by a coroutine one frame later, so the caller's callback does not run inside its own request.
 */
#include "common/bridges/Notifications.h"

#include "common/bridges/ReceiverInstance.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/Device.h"
#include "platform/android/Permission.h"

namespace Brisel::Notifications {

namespace {

// Both parameters are taken by value because the coroutine goes on after the caller has returned;
// a reference could dangle by then.
engine::Routine AnswerNextFrame(std::function<void(bool)> callback, bool granted) {
  co_await engine::NextFrame{};
  if (callback) callback(granted);
}

// R has to be named by the caller, since it cannot be deduced from a lambda passed as
// std::function.
template <class R>
R Guarded(const char* what, R fallback, const std::function<R()>& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[Notifications] ") + what + " failed: " + e.what());
    return fallback;
  }
}

void GuardedVoid(const char* what, const std::function<void()>& call) {
  Guarded<int>(what, 0, [&] {
    call();
    return 0;
  });
}

// Made anew for each call and inside the guarded lambdas, so an exception from making the handle
// is logged too.
platform::AndroidJavaClass Sdk() { return platform::AndroidJavaClass(AndroidNotifications::ClassName); }

}  // namespace

// ---- Android ----------------------------------------------------------------------------------

void AndroidNotifications::RequestAuthorization(std::function<void(bool)> callback) {
  int32_t api = Guarded<int32_t>("SDK_INT", 0, [] {
    return platform::AndroidJavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT");
  });
  // Android asks for this permission at run time from API 33 on. On 32 the current setting is the
  // answer and no prompt appears; a failed version read gives 0 and takes the same path.
  if (api < 33) {
    bool enabled = IsNotificationEnabled();
    if (callback) callback(enabled);
    return;
  }
  auto callbacks = std::make_shared<platform::PermissionCallbacks>();
  // The callbacks object keeps its own handlers; they are released with it.
  auto answer = std::make_shared<std::function<void(bool)>>(std::move(callback));
  // All three subscriptions share the one stored callback through answer, so whichever fires first
  // uses it up and later ones find it empty.
  auto once = [answer](bool granted) {
    // Taken out before the call, so that a callback which causes another answer cannot run twice.
    auto cb = std::move(*answer);
    *answer = nullptr;
    if (cb) cb(granted);
  };
  callbacks->PermissionGranted.Subscribe([once](const std::string&) { once(true); }).Release();
  callbacks->PermissionDenied.Subscribe([once](const std::string&) { once(false); }).Release();
  callbacks->PermissionDeniedAndDontAskAgain.Subscribe([once](const std::string&) { once(false); }).Release();
  platform::Permission::RequestUserPermission(platform::Permission::PostNotifications, callbacks);
}

void AndroidNotifications::ScheduleLocalNotification(const std::string& body, int64_t expectShowAfterSeconds,
                                                     const std::optional<std::string>& tag,
                                                     const std::optional<std::string>& title, bool cancelPrevious,
                                                     bool canShowInForeground) {
  GuardedVoid("scheduleNotification", [&] {
    // The library's order differs from this method's: title comes before the delay and tag after
    // cancelPrevious. An absent title or tag is sent as empty text.
    Sdk().CallStatic<int32_t>("scheduleNotification", body, title.value_or(""), expectShowAfterSeconds,
                              cancelPrevious, tag.value_or(""), canShowInForeground);
  });
}

void AndroidNotifications::SetIsPaidUser() {
  GuardedVoid("setIsPaidUser", [] { Sdk().CallStatic("setIsPaidUser"); });
}

void AndroidNotifications::Cancel(const std::string& tag) {
  GuardedVoid("cancel", [&] { Sdk().CallStatic("cancel", tag); });
}

void AndroidNotifications::CancelAll() {
  GuardedVoid("cancelAll", [] { Sdk().CallStatic("cancelAll"); });
}

bool AndroidNotifications::IsNotificationEnabled() {
  return Guarded<bool>("areNotificationsEnabled", false,
                       [] { return Sdk().CallStatic<bool>("areNotificationsEnabled"); });
}

void AndroidNotifications::OpenNotificationSettings() {
  GuardedVoid("openAppNotificationSettings",
              [] { Sdk().CallStatic("openAppNotificationSettings", platform::Device::CurrentActivity()); });
}

// ---- Bridge -----------------------------------------------------------------------------------

Notifications* Notifications::Instance() { return ReceiverInstance<Notifications>::Get(); }

void Notifications::Awake() {
  if (!ReceiverInstance<Notifications>::Claim(this)) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  // Where there is no Android (the editor, a desktop build) the inert form stands in.
  if (engine::Application::isEditor() || !platform::Device::IsAndroid()) {
    _impl = std::make_unique<DummyNotifications>();
  } else {
    _impl = std::make_unique<AndroidNotifications>();
  }
}

void Notifications::RequestAuthorization(std::function<void(bool)> callback) {
  // The object may be destroyed before the answer comes; Get is then null and the answer is
  // dropped.
  engine::Ref<Notifications> self(this);
  _impl->RequestAuthorization([self, callback = std::move(callback)](bool granted) {
    if (engine::Engine::IsMainThread()) {
      if (auto* host = self.Get()) host->HandOver(callback, granted);
      return;
    }
    engine::Engine::Post([self, callback, granted] {
      if (auto* host = self.Get()) host->HandOver(callback, granted);
    });
  });
}

void Notifications::HandOver(std::function<void(bool)> callback, bool granted) {
  StartCoroutine(AnswerNextFrame(std::move(callback), granted));
}

void Notifications::ScheduleLocalNotification(const std::string& content, int64_t expectShowAfterSeconds,
                                              const std::optional<std::string>& tag,
                                              const std::optional<std::string>& title, bool cancelPrevious,
                                              bool canShowInForeground) {
  _impl->ScheduleLocalNotification(content, expectShowAfterSeconds, tag, title, cancelPrevious, canShowInForeground);
}

}  // namespace Brisel::Notifications
