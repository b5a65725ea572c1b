#pragma once
// The Android side of the advert bridge: the library object (created once with no arguments on
// first use), whether the program runs on Android, and the cached global reference and method id
// of trackEvent, the most frequent call. Every call is guarded: a failure of the native side is
// logged and gives the caller the operation's default, never an exception.
#include <functional>
#include <memory>
#include <string>

#include "platform/android/AndroidJNI.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"

namespace Brisel {
class AdEventSink;
}

namespace Brisel::Pexo {

// The native advert event listener: onAdEvent(String payload) hands the payload to the sink.
class OnAdEventListener : public platform::AndroidJavaProxy {
 public:
  explicit OnAdEventListener(std::shared_ptr<AdEventSink> sink);
};

class NativeInterface {
 public:
  static constexpr const char* SdkClassName = "com.brisel.pexo_stagio.StagioSdk";
  static constexpr const char* ListenerInterface = "com.brisel.pexo_stagio.StagioSdk$OnAdEventListener";

  // Running on Android and the library object exists.
  static bool CheckCallable();
  static bool isTargetPlatform();
  // The library object (null off the device).
  static platform::AndroidJavaObject sdk();

  // init(); when callable: the global reference, the trackEvent id and the advert listener.
  static void Init(const std::shared_ptr<AdEventSink>& sink);
  // trackEvent through the cached reference and method id.
  static void TrackEvent(const std::string& endPoint, const std::string& key, const std::string& json);

  // Runs a native call when callable; a failure is logged and gives `fallback`.
  template <class R>
  static R Call(const char* what, R fallback, const std::function<R(const platform::AndroidJavaObject&)>& call) {
    if (!CheckCallable()) return fallback;
    try {
      return call(sdk());
    } catch (const std::exception& e) {
      LogFailure(what, e);
      return fallback;
    }
  }
  static void Call(const char* what, const std::function<void(const platform::AndroidJavaObject&)>& call);
  static void LogFailure(const char* what, const std::exception& e);
};

}  // namespace Brisel::Pexo
