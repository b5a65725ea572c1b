#pragma once
// Facts of the simulated Android device: whether the program runs on Android (true by default;
// tests switch it off to reach the inert fallbacks), the API level, and the locale list. The
// engine's player class exposes the current activity as its static field "currentActivity".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"

namespace platform {

// The engine's Android player class and the game's activity class.
inline constexpr const char* kPlayerClassName = "com.marovia.engine.player.EnginePlayer";
inline constexpr const char* kActivityClassName = "com.marovia.game.MainActivity";

struct DeviceLocale {
  std::string language;  // "de"
  std::string country;   // "AT", may be empty
};

class Device {
 public:
  static bool IsAndroid();
  static void SetAndroid(bool android);
  // The program never runs inside an editor here.
  static bool IsEditor() { return false; }

  // android.os.Build$VERSION.SDK_INT (34 unless the settings or a test say otherwise).
  static int32_t SdkInt();
  static void SetSdkInt(int32_t level);

  // The locale list in preference order ([en-US] unless the settings or a test say otherwise).
  static std::vector<DeviceLocale> Locales();
  static void SetLocales(std::vector<DeviceLocale> locales);
  // "de-AT" / "de_AT" / "de" into a locale.
  static DeviceLocale ParseLocale(const std::string& tag);

  // The current activity (the player class's "currentActivity").
  static AndroidJavaObject CurrentActivity();
};

}  // namespace platform
