/*
 * Answers getFirstECPM with the float in the shared state once the context argument has passed its
 * check.
 */
#include "platform/sim/ExtensionsSim.h"

namespace platform {

ExtensionsSim::ExtensionsSim() : SimLibrary(ClassName) {
  auto st = state_;
  Def("getFirstECPM", [st](const sys::Args& a) {
    ContextArg(a, 0, "getFirstECPM");
    std::lock_guard<std::mutex> lock(st->mutex);
    return std::any(st->firstEcpm);
  });
}

ExtensionsSim& ExtensionsSim::Get() { return JavaRegistry::I().Get<ExtensionsSim>(ClassName); }

}  // namespace platform
