/*
 * Decides whether a billing line reaches the engine log, from two facts kept in one FlagState:
 * whether the marker class was found, and the library's debug flag.
 */
#include "common/bridges/BriselLog.h"

#include <mutex>
#include <optional>

#include "engine/core/Debug.h"
#include "platform/android/AndroidJavaClass.h"
#include "runtime/core/StaticState.h"

namespace Brisel::Billing::Interface {

namespace {

struct FlagState {
  // The class is looked up only here and pexoKt is not written afterwards, which is why HasPexoKt
  // can read it without the mutex.
  FlagState() {
    try {
      pexoKt = platform::AndroidJavaClass("com.brisel.pexo.PexoKt").Impl() != nullptr;
    } catch (const std::exception&) {
      pexoKt = false;
    }
  }
  std::mutex mutex;
  std::optional<bool> debug;
  bool pexoKt = false;
};

}  // namespace

bool NativeInterface::GetDebug(bool& readOk) {
  auto& s = sys::Singleton<FlagState>::I();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.debug) {
    try {
      s.debug = platform::AndroidJavaClass("com.brisel.lib.core.BriselCore").CallStatic<bool>("isDebug");
    } catch (const std::exception&) {
      readOk = false;
      return false;
    }
  }
  readOk = true;
  return *s.debug;
}

bool NativeInterface::HasPexoKt() { return sys::Singleton<FlagState>::I().pexoKt; }

}  // namespace Brisel::Billing::Interface

namespace Brisel::Billing {

void BriselLog::Log(const std::string& line) {
  bool write = true;
  if (Interface::NativeInterface::HasPexoKt()) {
    bool readOk = false;
    bool debug = Interface::NativeInterface::GetDebug(readOk);
    // GetDebug returns false both for a failed read and for a flag that is off; readOk tells them
    // apart.
    write = !readOk || debug;
  }
  if (write) engine::Debug::Log(Prefix + line);
}

}  // namespace Brisel::Billing
