/*
 * Answers getUserAge from a value read once from the settings at construction, with the state's
 * own default as the fallback. A later settings change does not reach an existing object.
 */
#include "platform/sim/BsPolicySim.h"

#include "platform/android/PlatformSettings.h"

namespace platform {

BsPolicySim::BsPolicySim() : SimLibrary(ClassName) {
  state_->userAge =
      static_cast<int32_t>(PlatformSettings::Number(PlatformSettings::Section("policy"), "userAge", state_->userAge));
  auto st = state_;
  Def("getUserAge", [st](const sys::Args& a) {
    ContextArg(a, 0, "getUserAge");
    std::lock_guard<std::mutex> lock(st->mutex);
    return std::any(st->userAge);
  });
}

BsPolicySim& BsPolicySim::Get() { return JavaRegistry::I().Get<BsPolicySim>(ClassName); }

}  // namespace platform
