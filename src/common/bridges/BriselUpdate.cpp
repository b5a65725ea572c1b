/*
 * Each call runs one check from start to end: the channel is read first, then init comes before
 * checkAndShow on the same class handle, and a std::exception from any library step stops the
 * sequence with a warning.
 */
#include "common/bridges/BriselUpdate.h"

#include "common/bridges/Pexo.h"
#include "engine/core/Debug.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/Device.h"

namespace Brisel::Sdk::BriselUpdate::Runtime {

void BriselUpdateNative::ShowUpdateDialog() {
  std::string channel = Brisel::Pexo::Pexo::GetChannel();
  try {
    platform::AndroidJavaClass update(ClassName);
    auto activity = platform::Device::CurrentActivity();
    update.CallStatic("init", activity, channel);
    update.CallStatic("checkAndShow", activity);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[BriselUpdate] update check failed: ") + e.what());
  }
}

}  // namespace Brisel::Sdk::BriselUpdate::Runtime
