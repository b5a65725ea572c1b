/*
 * Stands in for the advert, analytics and parameter library by answering its calls from a script
 * and recording what the game sent. The constructor fills the script from the settings and
 * registers MakeObject, whose methods all work on one StagioState shared by pointer. Methods copy
 * what they need under the state's mutex, release it, and only then schedule answers or send
 * events through SimRuntime. That order matters: the mutex is not recursive, and an answer may run
 * inside the call and reach code that takes it again.
 */
#include "platform/sim/StagioSdkSim.h"

#include "platform/android/PlatformSettings.h"
#include "runtime/core/Clock.h"
#include "runtime/json/JsonConvert.h"

namespace platform {

namespace {


// Reads the script, so the caller holds the state lock. The result is JSON text that SendEvent
// places as the value of the outer payload.
std::string AdJson(const StagioState& st, const std::string& type) {
  sys::Json ad;
  ad["type"] = type;
  ad["networkName"] = st.script.networkName;
  ad["ecpm"] = st.script.ecpm;
  return sys::DumpJsonStrict(ad);
}

// Sends one advert event; call without the state lock held.
void SendEvent(const std::shared_ptr<StagioState>& st, SimRuntime* rt, const std::string& eventName,
               const std::string& type) {
  // Copied out so that the call below runs unlocked: a handler that asks hasAd would otherwise
  // block on the same mutex. The shared pointer also keeps the listener alive if another one is
  // set meanwhile.
  std::shared_ptr<AndroidJavaProxy> listener;
  std::string payload;
  bool asMessage;
  {
    std::lock_guard<std::mutex> lock(st->mutex);
    listener = st->listener;
    payload = SimRuntime::Payload(eventName, AdJson(*st, type));
    // The script's switch wins over a listener that is set; with no listener a message is the only
    // route left.
    asMessage = st->script.eventsAsMessages || !listener;
  }
  if (asMessage) {
    rt->SendMessage(StagioSdkSim::Receiver, "OnAdEvent", payload);
  } else {
    SimRuntime::CallProxy(listener, "onAdEvent", sys::MakeArgs(payload));
  }
}

// The caller holds the lock. A type that Reload has not entered counts as not ready, so an unknown
// type gives false and not an error. The due tick itself already counts as ready.
bool IsReady(StagioState& st, const std::string& type) {
  if (!st.initialized || !st.script.adsAvailable) return false;
  auto it = st.readyAtTicks.find(type);
  return it != st.readyAtTicks.end() && sys::Clock::MonotonicTicks() >= it->second;
}

// The caller holds the lock. Overwrites the earlier time, so the wait starts again from now: with
// adLoadSeconds 2 the type is ready 2 * TicksPerSecond ticks later. Fractions of a tick are cut
// off.
void Reload(StagioState& st, const std::string& type) {
  st.readyAtTicks[type] =
      sys::Clock::MonotonicTicks() + static_cast<int64_t>(st.script.adLoadSeconds * sys::Clock::TicksPerSecond);
}

// An empty identifier means that nobody waits for the result, and no message is sent.
void Answer(SimRuntime* rt, const std::string& identifier, const std::string& value) {
  if (!identifier.empty()) rt->SendMessage(StagioSdkSim::Receiver, "OnResult", SimRuntime::Payload(identifier, value));
}

}  // namespace

StagioSdkSim::StagioSdkSim() : SimLibrary(ClassName) {
  auto section = PlatformSettings::Section("stagio");
  auto& s = state_->script;
  s.channel = PlatformSettings::Text(section, "channel", s.channel);
  s.uniqueId = PlatformSettings::Text(section, "uniqueId", s.uniqueId);
  s.safeArea = PlatformSettings::Text(section, "safeArea", s.safeArea);
  // Becomes a delivery of 0 frames and the given seconds; a setting of 0 therefore ends the launch
  // flow inside init() itself.
  s.launchFlow = Delivery::Seconds(PlatformSettings::Number(section, "launchFlowSeconds", 1.0));
  s.adLoadSeconds = PlatformSettings::Number(section, "adLoadSeconds", s.adLoadSeconds);
  s.networkAvailable = PlatformSettings::Flag(section, "networkAvailable", s.networkAvailable);
  if (auto it = section.find("onlineParams"); it != section.end() && it->is_object()) {
    for (auto& [key, value] : it->items()) {
      // A parameter is text; structured values are handed over as their JSON text.
      s.onlineParams[key] = value.is_string() ? value.get<std::string>() : sys::DumpJsonStrict(value);
    }
  }
  // Checked after the settings are read, so a missing entry and an empty one both end with the
  // fixed id.
  if (s.uniqueId.empty()) s.uniqueId = "sim-user-0001";
  // Captures this because MakeObject sets instance_; the methods of the object it makes hold only
  // the shared state.
  SetConstructor([this](const sys::Args&) { return MakeObject(); });
}

StagioSdkSim& StagioSdkSim::Get() { return JavaRegistry::I().Get<StagioSdkSim>(ClassName); }

// The pointer held here is weak, so the result is null again once the last owner has let the
// object go.
std::shared_ptr<JavaObjectImpl> StagioSdkSim::Instance() const { return instance_.lock(); }

// Sends at once on the caller's thread, without asking whether an advert is ready and without
// changing adsShown or the load times.
void StagioSdkSim::SendAdEvent(const std::string& eventName, const std::string& adType) {
  SendEvent(state_, &SimRuntime::I(), eventName, adType);
}

// The flag is set before the message goes out, so a receiver finds the flow already complete. The
// lock ends first, as the receiver may call the library back.
void StagioSdkSim::CompleteLaunchFlow() {
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->launchFlowComplete = true;
  }
  SimRuntime::I().SendMessage(Receiver, "OnLaunchFlowComplete", SimRuntime::Payload("OnLaunchFlowComplete", ""));
}

// The methods capture the state by shared pointer, so scheduled work still has valid state after
// this simulator is gone. Objects made by later calls share that same state, and instance_ follows
// the newest.
std::shared_ptr<JavaObjectImpl> StagioSdkSim::MakeObject() {
  auto obj = JavaObjectImpl::Make(ClassName);
  auto st = state_;
  // Runs f under the lock and returns its result by value, so no reference into the state leaves
  // the lock. f must not call anything that takes the mutex again, such as SendEvent or dialog.
  auto locked = [st](auto&& f) {
    std::lock_guard<std::mutex> lock(st->mutex);
    return f(*st);
  };

  obj->DefVoid("init", [st](const sys::Args&) {
    Delivery launch;
    bool start;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      // Worked out before initialized is set, so only the first init() can start the flow. If
      // launchFlowEnds was false then, a later init() does not start it either; CompleteLaunchFlow
      // does.
      start = !st->initialized && st->script.launchFlowEnds;
      st->initialized = true;
      // Runs on a repeated init() as well, which sets the load wait of these types back to its
      // full length.
      for (const char* type : {"VIDEO", "INTERSTITIAL", "BANNER", "SPLASH", "NATIVE"}) Reload(*st, type);
      launch = st->script.launchFlow;
    }
    if (!start) return;
    SimRuntime* rt = &SimRuntime::I();
    // Called without the lock, since a delivery with no wait runs the work here and the work locks
    // the mutex itself.
    rt->Schedule(launch, [st, rt] {
      {
        std::lock_guard<std::mutex> lock(st->mutex);
        st->launchFlowComplete = true;
      }
      rt->SendMessage(Receiver, "OnLaunchFlowComplete", SimRuntime::Payload("OnLaunchFlowComplete", ""));
    });
  });
  obj->DefVoid("setOnAdEventListener", [st](const sys::Args& a) {
    auto listener = ProxyArg(a, 0, ListenerInterface);
    std::lock_guard<std::mutex> lock(st->mutex);
    // SendEvent reads the listener when an event goes out, so events already scheduled reach the
    // one set by then.
    st->listener = listener;
  });
  obj->Def("hasAd", [locked](const sys::Args& a) {
    std::string type = TextArg(a, 0);
    return std::any(locked([&](StagioState& s) { return IsReady(s, type); }));
  });
  obj->DefVoid("showAd", [st](const sys::Args& a) {
    std::string type = TextArg(a, 0);
    std::string id = TextArg(a, 1);
    bool full = type == "VIDEO" || type == "INTERSTITIAL";
    bool ready;
    Delivery delivery;
    std::string result;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      // Readiness is settled at the call, not when the answer is due. Loading restarts straight
      // away, so with a load time of 2 seconds a second video asked for 0.5 seconds later gets
      // "FAIL".
      ready = IsReady(*st, type);
      // Records every request, including those that find no advert ready.
      st->adsShown.push_back(type);
      if (ready) Reload(*st, type);
      delivery = st->script.adAnswer;
      result = type == "VIDEO" ? st->script.videoResult : st->script.interstitialResult;
    }
    // Other types report OnAdShown inside the call, and their id gets no result, whether an advert
    // was ready or not.
    if (!full) {
      if (ready) SendEvent(st, &SimRuntime::I(), "OnAdShown", type);
      return;
    }
    SimRuntime* rt = &SimRuntime::I();
    // Everything is captured by value because the method has returned by the time a delayed answer
    // runs.
    rt->Schedule(delivery, [st, rt, type, id, ready, result] {
      if (!ready) {
        Answer(rt, id, "FAIL");
        return;
      }
      SendEvent(st, rt, "OnAdShown", type);
      SendEvent(st, rt, "OnAdRevenue", type);
      // The reward follows the scripted result: a video scripted as "COMPLETE" sends shown,
      // revenue and closed, then that result, with no OnAdRewarded.
      if (type == "VIDEO" && result == "REWARD") SendEvent(st, rt, "OnAdRewarded", type);
      SendEvent(st, rt, "OnAdClosed", type);
      Answer(rt, id, result);
    });
  });
  // These calls leave only their name in pagesShown, in call order, for tests to read.
  for (const char* name : {"hideBanner", "hideNativeAd", "skipSplashAdOnce", "showAdDebugger", "showPrivatePolicy",
                           "showTerms", "showFeedback", "showFeedbackTips", "rate"}) {
    const std::string call = name;
    obj->DefVoid(name, [st, call](const sys::Args& a) {
      ExpectArgCount(a, 0);
      std::lock_guard<std::mutex> lock(st->mutex);
      st->pagesShown.push_back(call);
    });
  }
  // The arguments are read as a real call would need them and then dropped; no state changes.
  for (const char* name : {"disableAd", "showAdCard"}) {
    obj->DefVoid(name, [](const sys::Args& a) {
      ExpectArgCount(a, 1);
      TextArg(a, 0);
    });
  }
  obj->DefVoid("showNativeAd", [](const sys::Args& a) {
    TextArg(a, 0);
    // Argument 0 is the text above, so the four numbers are at positions 1 to 4.
    for (size_t i = 1; i <= 4; ++i) sys::ArgAt<int32_t>(a, i);
  });
  obj->DefVoid("showNativeAd2", [](const sys::Args& a) {
    TextArg(a, 0);
    sys::ArgAt<int32_t>(a, 1);
    sys::ArgAt<int32_t>(a, 2);
    // Here position 3 is a bool, unlike in showNativeAd.
    sys::ArgAt<bool>(a, 3);
    sys::ArgAt<int32_t>(a, 4);
  });
  obj->DefVoid("showRateDialog", [](const sys::Args& a) {
    sys::ArgAt<bool>(a, 0);
    sys::ArgAt<int32_t>(a, 1);
  });
  // std::any keeps the exact type of the script field, here int32_t, and any_cast succeeds only
  // for that same type. Changing a field's type changes what the game must ask for.
  obj->Def("getBannerHeight",
           [locked](const sys::Args&) { return std::any(locked([](StagioState& s) { return s.script.bannerHeight; })); });
  obj->Def("hasAdCard",
           [locked](const sys::Args&) { return std::any(locked([](StagioState& s) { return s.script.hasAdCard; })); });
  obj->DefVoid("trackEvent", [locked](const sys::Args& a) {
    StagioEvent e{TextArg(a, 0), TextArg(a, 1), TextArg(a, 2)};
    locked([&](StagioState& s) { s.events.push_back(std::move(e)); });
  });
  obj->DefVoid("setUserProperty", [locked](const sys::Args& a) {
    // Joins the first two arguments, so "a", "b", "1" is kept as "a/b" -> "1"; a later value for
    // the same pair replaces it.
    std::string key = TextArg(a, 0) + "/" + TextArg(a, 1);
    std::string value = TextArg(a, 2);
    locked([&](StagioState& s) { s.userProperties[key] = value; });
  });
  obj->Def("getChannel",
           [locked](const sys::Args&) { return std::any(locked([](StagioState& s) { return s.script.channel; })); });
  obj->Def("getOnlineParam", [locked](const sys::Args& a) {
    std::string key = TextArg(a, 0);
    return std::any(locked([&](StagioState& s) {
      auto it = s.script.onlineParams.find(key);
      // An unknown parameter gives empty text, the same as one that is set to "".
      return it == s.script.onlineParams.end() ? std::string() : it->second;
    }));
  });
  obj->Def("checkNetworkAvailable",
           [locked](const sys::Args&) { return std::any(locked([](StagioState& s) { return s.script.networkAvailable; })); });
  obj->Def("getUniqueId",
           [locked](const sys::Args&) { return std::any(locked([](StagioState& s) { return s.script.uniqueId; })); });
  obj->Def("getSafeArea",
           [locked](const sys::Args&) { return std::any(locked([](StagioState& s) { return s.script.safeArea; })); });
  obj->DefVoid("verifyPurchase", [locked](const sys::Args& a) {
    std::string json = TextArg(a, 0);
    locked([&](StagioState& s) { s.verifiedPurchases.push_back(json); });
  });
  obj->DefVoid("logCustom", [locked](const sys::Args& a) {
    std::string text = TextArg(a, 0);
    locked([&](StagioState& s) { s.customLogs.push_back(text); });
  });
  obj->DefVoid("reportException", [locked](const sys::Args& a) {
    std::string text = TextArg(a, 0);
    locked([&](StagioState& s) { s.reportedExceptions.push_back(text); });
  });
  obj->Def("isGameTime",
           [locked](const sys::Args&) { return std::any(locked([](StagioState& s) { return s.script.gameTime; })); });

  // Dialogs answered after `dialogAnswer`; the answer texts are not read by the game.
  auto dialog = [st](std::string id, std::string value) {
    // The delay is copied under the lock and the answer scheduled after it, since an answer with
    // no wait is sent inside this call.
    Delivery d;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      d = st->script.dialogAnswer;
    }
    SimRuntime* rt = &SimRuntime::I();
    rt->Schedule(d, [rt, id, value] { Answer(rt, id, value); });
  };
  obj->Def("checkGameTime", [locked, dialog](const sys::Args& a) {
    std::string id = TextArg(a, 0);
    // The lock is released before dialog takes it again. The bool is returned at once; the id gets
    // a message only when play is not allowed.
    bool allowed = locked([](StagioState& s) { return s.script.gameTime; });
    if (!allowed) dialog(id, "exit");
    return std::any(allowed);
  });
  obj->DefVoid("showSchoolAgeDialog", [dialog](const sys::Args& a) {
    sys::ArgAt<int32_t>(a, 0);
    dialog(TextArg(a, 1), "dismiss");
  });
  obj->DefVoid("showRealNameAuthDialog", [dialog](const sys::Args& a) { dialog(TextArg(a, 0), "{}"); });
  obj->DefVoid("exit", [dialog](const sys::Args& a) { dialog(TextArg(a, 0), "exit"); });

  // Held weakly, so the simulator does not keep alive an object that the game has dropped.
  instance_ = obj;
  return obj;
}

}  // namespace platform
