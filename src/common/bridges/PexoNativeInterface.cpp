/*
 * Owns the single library object and puts a guard in front of the calls made on it. The state is
 * built on first use, which also creates the Pexo receiver; that receiver's Awake comes back
 * through Init to start the library, cache the trackEvent method and attach the advert listener.
 * Later calls test CheckCallable, and a std::exception from the native side ends as a logged
 * warning.
 */
#include "common/bridges/PexoNativeInterface.h"

#include <mutex>

#include "common/bridges/AdEventSink.h"
#include "common/bridges/Pexo.h"
#include "engine/core/Debug.h"
#include "platform/android/Device.h"
#include "runtime/core/StaticState.h"

namespace Brisel::Pexo {

namespace {

struct NativeState {
  NativeState() {
    isTargetPlatform = platform::Device::IsAndroid();
    if (!isTargetPlatform) return;
    try {
      sdk = platform::AndroidJavaObject(NativeInterface::SdkClassName);
    } catch (const std::exception& e) {
      // LogFailure does not use State(), so it can run while this state is still being built. sdk
      // then stays null, which CheckCallable reports as not callable.
      NativeInterface::LogFailure("create", e);
    }
  }
  std::mutex mutex;
  bool isTargetPlatform = false;
  platform::AndroidJavaObject sdk;
  // This reference and the method id below are filled by Init after init() has succeeded; until
  // then TrackEvent drops its events.
  platform::AndroidJavaObject rawObject;
  platform::JavaMethodID trackEventMethodId;
  std::shared_ptr<OnAdEventListener> listener;
  bool touched = false;
};

// First use also makes sure the receiver exists before any answer can arrive.
NativeState& State() {
  auto& s = sys::Singleton<NativeState>::I();
  if (!s.touched) {
    // Set before Instance(), because creating the receiver runs Awake, then Init, which enters
    // State() again; the nested call then goes straight to the state.
    s.touched = true;
    Pexo::Instance();
  }
  return s;
}

}  // namespace

OnAdEventListener::OnAdEventListener(std::shared_ptr<AdEventSink> sink)
    : AndroidJavaProxy(NativeInterface::ListenerInterface) {
  // The handler shares ownership of the sink, so an event can still be delivered whatever becomes
  // of the receiver object.
  OnVoid("onAdEvent", [sink](const sys::Args& args) {
    if (!sys::HasArg(args, 0)) {
      engine::Debug::LogError("[Pexo] advert event without a payload ignored");
      return;
    }
    sink->Dispatch(sys::ArgAt<std::string>(args, 0), "Pexo");
  });
}

bool NativeInterface::CheckCallable() {
  auto& s = State();
  return s.isTargetPlatform && !s.sdk.IsNull();
}

bool NativeInterface::isTargetPlatform() { return State().isTargetPlatform; }

platform::AndroidJavaObject NativeInterface::sdk() { return State().sdk; }

// The steps depend on their order, and an exception skips the rest. If only attaching the listener
// fails, the method id is already cached and events are still tracked.
void NativeInterface::Init(const std::shared_ptr<AdEventSink>& sink) {
  auto& s = State();
  if (s.sdk.IsNull()) return;
  try {
    s.sdk.Call("init");
    if (!CheckCallable()) return;
    s.rawObject = platform::AndroidJNI::NewGlobalRef(s.sdk);
    // The signature stands for three strings and no result. It must agree with the arguments
    // TrackEvent packs: end point, key, JSON text.
    s.trackEventMethodId = platform::AndroidJNI::GetMethodID(
        s.rawObject, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    s.listener = std::make_shared<OnAdEventListener>(sink);
    s.sdk.Call("setOnAdEventListener", s.listener);
  } catch (const std::exception& e) {
    LogFailure("init", e);
  }
}

void NativeInterface::TrackEvent(const std::string& endPoint, const std::string& key, const std::string& json) {
  auto& s = State();
  if (!CheckCallable() || !s.trackEventMethodId) return;
  try {
    platform::AndroidJNI::CallVoidMethod(s.rawObject, s.trackEventMethodId, sys::MakeArgs(endPoint, key, json));
  } catch (const std::exception& e) {
    LogFailure("trackEvent", e);
  }
}

void NativeInterface::Call(const char* what, const std::function<void(const platform::AndroidJavaObject&)>& call) {
  if (!CheckCallable()) return;
  try {
    call(sdk());
  } catch (const std::exception& e) {
    LogFailure(what, e);
  }
}

// Logged as a warning on purpose of level: Pexo::OnLog forwards only errors and exceptions, so a
// failed native call does not set off a report through the same library.
void NativeInterface::LogFailure(const char* what, const std::exception& e) {
  engine::Debug::LogWarning(std::string("[Pexo] ") + what + " failed: " + e.what());
}

}  // namespace Brisel::Pexo
