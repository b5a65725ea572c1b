/*
 * Answers questions about the simulated device from one mutex-guarded state object. The API level
 * and the locale list each come from a value set in code if there is one, then from the "device"
 * settings section, then from a built-in default. Values found in the settings are not stored
 * here, so a settings change shows through until a setter is called.
 */
#include "platform/android/Device.h"

#include <mutex>
#include <optional>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/PlatformSettings.h"
#include "runtime/core/StaticState.h"

namespace platform {

namespace {

struct DeviceState {
  std::mutex mutex;
  bool android = true;
  std::optional<int32_t> sdkInt;
  std::optional<std::vector<DeviceLocale>> locales;
};

DeviceState& CurrentDeviceState() { return sys::Singleton<DeviceState>::I(); }

}  // namespace

bool Device::IsAndroid() {
  auto& s = CurrentDeviceState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.android;
}

void Device::SetAndroid(bool android) {
  auto& s = CurrentDeviceState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.android = android;
}

int32_t Device::SdkInt() {
  {
    auto& s = CurrentDeviceState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.sdkInt) return *s.sdkInt;
  }
  // Read after the block above has released the device lock, so this mutex is not held while
  // PlatformSettings takes its own. The cast drops any fraction: 33.9 gives 33.
  return static_cast<int32_t>(PlatformSettings::Number(PlatformSettings::Section("device"), "sdkInt", 34));
}

void Device::SetSdkInt(int32_t level) {
  auto& s = CurrentDeviceState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.sdkInt = level;
}

std::vector<DeviceLocale> Device::Locales() {
  {
    auto& s = CurrentDeviceState();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A list that was set wins even when it is empty; the en-US default below applies only to the
    // settings path.
    if (s.locales) return *s.locales;
  }
  std::vector<DeviceLocale> result;
  auto device = PlatformSettings::Section("device");
  auto it = device.find("locales");
  if (it != device.end() && it->is_array()) {
    for (auto& tag : *it)
      if (tag.is_string()) result.push_back(ParseLocale(tag.get<std::string>()));
  }
  if (result.empty()) result.push_back(DeviceLocale{"en", "US"});
  return result;
}

void Device::SetLocales(std::vector<DeviceLocale> locales) {
  auto& s = CurrentDeviceState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.locales = std::move(locales);
}

DeviceLocale Device::ParseLocale(const std::string& tag) {
  // Only the first separator splits, so "de_AT" gives "de" and "AT", and "zh-Hant-TW" gives "zh"
  // and "Hant-TW". A trailing one, as in "de-", gives an empty country.
  auto at = tag.find_first_of("-_");
  if (at == std::string::npos) return DeviceLocale{tag, ""};
  return DeviceLocale{tag.substr(0, at), tag.substr(at + 1)};
}

AndroidJavaObject Device::CurrentActivity() {
  return AndroidJavaClass(kPlayerClassName).GetStatic<AndroidJavaObject>("currentActivity");
}

}  // namespace platform
