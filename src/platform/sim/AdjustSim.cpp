/*
 * Answers the attribution calls from a script held in the shared state. Each handler copies what
 * it needs under the mutex, releases it, and lets the runtime call the listener after the scripted
 * delay.
 */
#include "platform/sim/AdjustSim.h"

namespace platform {

AdjustSim::AdjustSim() : SimLibrary(ClassName) {
  auto st = state_;
  DefVoid("getAttribution", [st](const sys::Args& a) {
    auto listener = ProxyArg(a, 0, AttributionListener);
    auto attribution = JavaObjectImpl::Make("com.adjust.sdk.AdjustAttribution");
    Delivery d;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      attribution->SetField("campaign", std::any(st->script.campaign));
      attribution->SetField("network", std::any(st->script.network));
      d = st->script.answer;
    }
    // The attribution was filled when the call came in, so a later script change does not alter an
    // answer already scheduled.
    SimRuntime::I().Schedule(d, [listener, attribution] {
      SimRuntime::CallProxy(listener, "onAttributionRead", sys::MakeArgs(std::any(attribution)));
    });
  });
  // Two overloads share the name: getAdid() returns the id, getAdid(listener) answers through it.
  Def("getAdid", [st](const sys::Args& a) {
    std::string adid;
    Delivery d;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      adid = st->script.adid;
      d = st->script.answer;
    }
    // Without arguments the id is returned at once and nothing is scheduled.
    if (a.empty()) return std::any(adid);
    auto listener = ProxyArg(a, 0, AdidListener);
    SimRuntime::I().Schedule(d,
                             [listener, adid] { SimRuntime::CallProxy(listener, "onAdidRead", sys::MakeArgs(adid)); });
    return std::any();
  });
  DefVoid("setPushToken", [st](const sys::Args& a) {
    std::string token = TextArg(a, 0);
    ContextArg(a, 1, "setPushToken");
    std::lock_guard<std::mutex> lock(st->mutex);
    st->pushToken = token;
    // Counts calls, not distinct tokens: the same token sent twice gives 2.
    ++st->pushTokenCalls;
  });
}

AdjustSim& AdjustSim::Get() { return JavaRegistry::I().Get<AdjustSim>(ClassName); }

}  // namespace platform
