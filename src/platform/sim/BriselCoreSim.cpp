/*
 * Exposes isDebug to Java callers, answering from a mutex-guarded flag in the state the library
 * shares with its handler.
 */
#include "platform/sim/BriselCoreSim.h"

namespace platform {

BriselCoreSim::BriselCoreSim() : SimLibrary(ClassName) {
  auto st = state_;
  Def("isDebug", [st](const sys::Args&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    return std::any(st->debug);
  });
}

BriselCoreSim& BriselCoreSim::Get() { return JavaRegistry::I().Get<BriselCoreSim>(ClassName); }

}  // namespace platform
