/*
 * Records the channel of each init and counts the prompts shown. The channel list doubles as the
 * sign that init has run, so checkAndShow raises until one is recorded; after that it counts a
 * prompt only while updateAvailable is set.
 */
#include "platform/sim/BriselUpdateSim.h"

namespace platform {

BriselUpdateSim::BriselUpdateSim() : SimLibrary(ClassName) {
  auto st = state_;
  DefVoid("init", [st](const sys::Args& a) {
    ContextArg(a, 0, "init");
    std::string channel = TextArg(a, 1);
    std::lock_guard<std::mutex> lock(st->mutex);
    st->initChannels.push_back(channel);
  });
  DefVoid("checkAndShow", [st](const sys::Args& a) {
    ContextArg(a, 0, "checkAndShow");
    std::lock_guard<std::mutex> lock(st->mutex);
    if (st->initChannels.empty()) {
      throw AndroidJavaException("java.lang.IllegalStateException", "BriselUpdate.init must be called first");
    }
    if (st->updateAvailable) ++st->promptsShown;
  });
}

BriselUpdateSim& BriselUpdateSim::Get() { return JavaRegistry::I().Get<BriselUpdateSim>(ClassName); }

}  // namespace platform
