/*
 * Turns static calls from the game into guarded calls on the Android library object and brings the
 * answers back to C++ callbacks. Outgoing calls mostly go through NativeInterface, which gives a
 * default when that object is not there. A request with an answer first stores its callback in
 * PexoActions and sends only the id; the answer returns as text through OnResult. Advert events go
 * to the shared sink instead. One receiver object holds the launch state, the error filter and the
 * log subscription; mutex_ guards the first two, and callbacks run after it is released.
 */
#include "common/bridges/Pexo.h"

#include <cstdint>

#include "common/bridges/PexoNativeInterface.h"
#include "common/bridges/ReceiverInstance.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/Device.h"
#include "runtime/core/BoxRead.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/NumberFormat.h"
#include "runtime/text/NumberParse.h"
#include "runtime/text/Strings.h"

namespace Brisel::Pexo {

namespace {

using NI = NativeInterface;

std::string Name(AdType type) { return sys::EnumToString(type); }

// Registers a no-argument callback in a one-shot category; "" without a callback.
std::string RegisterInCategory(const char* category, std::function<void()> callback) {
  // The action is stored before its id is handed out, so an answer that names the id can find it
  // even if it comes during the native call.
  std::string id = PexoActions::AddAction(PexoFlatten::UnitFlatten(std::move(callback)));
  PexoActions::AddOneshotActioId(category, id);
  return id;
}

// A static call of a side library; a failure is logged and gives `fallback`.
template <class R>
R StaticCall(const char* className, const char* method, R fallback) {
  try {
    platform::AndroidJavaClass cls(className);
    // The side libraries' methods take the current activity as their one argument. R also selects
    // the Java return type, so the type of the fallback must match the Java method.
    return cls.CallStatic<R>(method, platform::Device::CurrentActivity());
  } catch (const std::exception& e) {
    NI::LogFailure(method, e);
    return fallback;
  }
}

// The text form of a primitive value; nothing for another type.
std::optional<std::string> PrimitiveText(const std::any& v) {
  // any_cast matches the exact held type and converts nothing, so the order of these tests does
  // not change the result, but a type without its own line gives nothing.
  if (auto p = std::any_cast<bool>(&v)) return *p ? "True" : "False";
  if (auto p = std::any_cast<std::string>(&v)) return *p;
  if (auto p = std::any_cast<char>(&v)) return std::string(1, *p);
  // The 8-bit integers are written as numbers, unlike char above: an int8_t of 65 gives "65", a
  // char of 65 gives "A".
  if (auto p = std::any_cast<int8_t>(&v)) return std::to_string(*p);
  if (auto p = std::any_cast<uint8_t>(&v)) return std::to_string(*p);
  if (auto p = std::any_cast<int16_t>(&v)) return std::to_string(*p);
  if (auto p = std::any_cast<uint16_t>(&v)) return std::to_string(*p);
  if (auto p = std::any_cast<int32_t>(&v)) return sys::ToString(*p);
  if (auto p = std::any_cast<uint32_t>(&v)) return sys::ToString(*p);
  if (auto p = std::any_cast<int64_t>(&v)) return sys::ToString(*p);
  if (auto p = std::any_cast<uint64_t>(&v)) return sys::ToString(*p);
  if (auto p = std::any_cast<float>(&v)) return sys::ToString(*p);
  if (auto p = std::any_cast<double>(&v)) return sys::ToString(*p);
  return std::nullopt;
}

// Reads the campaign out of the attribution object. The callback is captured by value because the
// answer may come after GetCampaign has returned.
class AttributionListener : public platform::AndroidJavaProxy {
 public:
  explicit AttributionListener(std::function<void(const std::string&)> cb)
      : AndroidJavaProxy("com.adjust.sdk.OnAttributionReadListener") {
    OnVoid("onAttributionRead", [cb](const sys::Args& a) {
      std::string campaign;
      try {
        auto attribution = platform::FromJava<platform::AndroidJavaObject>(a.empty() ? std::any() : a[0],
                                                                                   "onAttributionRead");
        if (!attribution.IsNull()) campaign = attribution.Get<std::string>("campaign");
      } catch (const std::exception& e) {
        NI::LogFailure("onAttributionRead", e);
      }
      // Outside the try block, so the caller gets its answer even when reading failed (then with
      // an empty campaign), and an exception from the callback itself is not logged as a read
      // failure.
      if (cb) cb(campaign);
    });
  }
};

class AdidListener : public platform::AndroidJavaProxy {
 public:
  explicit AdidListener(std::function<void(const std::string&)> cb)
      : AndroidJavaProxy("com.adjust.sdk.OnAdidReadListener") {
    OnVoid("onAdidRead", [cb](const sys::Args& a) {
      // A Java null arrives as null: no identifier yet.
      if (cb) cb(sys::ArgOr<std::string>(a, 0, std::string()));
    });
  }
};

}  // namespace

Pexo* Pexo::Instance() { return ReceiverInstance<Pexo>::Get(); }

// Claim comes first: a second component must neither register messages nor run Init, which would
// attach another advert listener. The message handlers are registered before Init because the
// library may start to answer once it is initialised.
void Pexo::Awake() {
  if (!ReceiverInstance<Pexo>::Claim(this)) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  RegisterMessage("OnResult", [this](const std::string& t) { OnResult(t); });
  RegisterMessage("OnAdEvent", [this](const std::string& t) { OnAdEvent(t); });
  RegisterMessage("OnLaunchFlowComplete", [this](const std::string& t) { OnLaunchFlowComplete(t); });
  Init();
}

// The library's listener and this object share one sink, so SetAdListener can change the game's
// listener before or after Init without touching the native side.
void Pexo::Init() { NI::Init(sink_); }

void Pexo::OnEnable() {
  logSubscription_ = engine::Debug::LogMessageReceived().Subscribe(
      [this](const std::string& condition, const std::string& stack, engine::LogType type) {
        OnLog(condition, stack, type);
      });
}

// The subscribed handler captures this, so the subscription must not outlive the enabled
// component.
void Pexo::OnDisable() { logSubscription_.Reset(); }

// Forwards errors and exceptions from the engine log to ReportException. Only an immediate repeat
// is dropped: the messages A, A, B, A are reported as A, B, A. The stack is part of the
// comparison, so the same text from another place counts as new.
void Pexo::OnLog(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
  if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
  // A failing report logs; never report from inside a report.
  static thread_local bool reporting = false;
  if (reporting) return;
  std::string message = "message:" + condition + " stack:" + stackTrace;
  {
    // The lock covers only the flag and the last message. It is released before the report, since
    // reporting can log and come back into this handler.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!isAutoCollectException || message == lastErrorMessage) return;
    lastErrorMessage = message;
  }
  reporting = true;
  ReportException(message);
  reporting = false;
}

void Pexo::OnResult(const std::string& text) { PexoActions::Result(text); }

void Pexo::OnAdEvent(const std::string& text) { sink_->Dispatch(text, "Pexo"); }

// Sets the flag and takes the action under one lock, so an action being set at the same moment is
// either taken here or sees the flag and runs at once. A repeated message finds no action and does
// nothing more.
void Pexo::OnLaunchFlowComplete(const std::string&) {
  std::function<void()> action;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    isLaunchComplete = true;
    action = std::move(launchCompleteAction);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly to keep the
    // action from running twice.
    launchCompleteAction = nullptr;
  }
  if (action) action();
}

// Stores the action until the launch flow ends, or runs it at once if that has happened or in the
// editor. There is one slot: a second action set before the end replaces the first.
void Pexo::SetOnLaunchCompleteAction(std::function<void()> action) {
  Pexo* self = Instance();
  {
    std::lock_guard<std::mutex> lock(self->mutex_);
    if (!self->isLaunchComplete && !engine::Application::isEditor()) {
      self->launchCompleteAction = std::move(action);
      return;
    }
  }
  // Runs without the lock: the action may call IsLaunchComplete, which takes the same
  // non-recursive mutex.
  if (action) action();
}

bool Pexo::IsLaunchComplete() {
  Pexo* self = Instance();
  std::lock_guard<std::mutex> lock(self->mutex_);
  return self->isLaunchComplete;
}

void Pexo::SetAdListener(std::shared_ptr<AdListener> listener) { Instance()->sink_->SetListener(std::move(listener)); }

std::shared_ptr<AdListener> Pexo::GetAdListener() { return Instance()->sink_->Listener(); }

bool Pexo::HasAd(AdType type) {
  // The explicit result type selects the Call overload with a fallback; the form without it
  // returns nothing. The lambda's parameter is auto, so the inner call needs the template keyword.
  return NI::Call<bool>("hasAd", false, [&](auto& sdk) { return sdk.template Call<bool>("hasAd", Name(type)); });
}

// Only VIDEO and INTERSTITIAL register the callback, in a category named after the type. For
// another type the advert is still requested, with an empty id, and the callback is never called.
void Pexo::ShowAd(AdType type, std::function<void(AdResult)> callback) {
  std::string id;
  if ((type == AdType::VIDEO || type == AdType::INTERSTITIAL) && callback) {
    id = PexoActions::AddAction(PexoFlatten::EnumFlatten<AdResult>(std::move(callback)));
    PexoActions::AddOneshotActioId(Name(type), id);
  }
  NI::Call("showAd", [&](auto& sdk) { sdk.Call("showAd", Name(type), id); });
}

void Pexo::HideBanner() {
  NI::Call("hideBanner", [](auto& sdk) { sdk.Call("hideBanner"); });
}

void Pexo::ShowNativeAd(const std::string& layoutName, const engine::RectInt& rect) {
  NI::Call("showNativeAd",
           [&](auto& sdk) { sdk.Call("showNativeAd", layoutName, rect.x, rect.y, rect.width, rect.height); });
}

void Pexo::ShowNativeAdCenterHorizontal(const std::string& layoutName, int32_t width, int32_t height,
                                        bool alignBottom, int32_t marginVertical) {
  // The Java method has its own name, showNativeAd2; keep it in the call and in the log label.
  NI::Call("showNativeAd2",
           [&](auto& sdk) { sdk.Call("showNativeAd2", layoutName, width, height, alignBottom, marginVertical); });
}

void Pexo::HideNativeAd() {
  NI::Call("hideNativeAd", [](auto& sdk) { sdk.Call("hideNativeAd"); });
}

void Pexo::DisableAd(std::optional<AdType> type) {
  std::string name = type ? Name(*type) : std::string();
  NI::Call("disableAd", [&](auto& sdk) { sdk.Call("disableAd", name); });
}

void Pexo::SkipSplashAdOnce() {
  NI::Call("skipSplashAdOnce", [](auto& sdk) { sdk.Call("skipSplashAdOnce"); });
}

int32_t Pexo::GetBannerHeight() {
  return NI::Call<int32_t>("getBannerHeight", 0,
                           [](auto& sdk) { return sdk.template Call<int32_t>("getBannerHeight"); });
}

bool Pexo::HasAdCard() {
  return NI::Call<bool>("hasAdCard", false, [](auto& sdk) { return sdk.template Call<bool>("hasAdCard"); });
}

void Pexo::ShowAdCard(const std::string& sceneId, const std::string& areaId) {
  sys::Json json = sys::Json::object();
  json["scene_id"] = sceneId;
  json["area_id"] = areaId;
  std::string text = sys::DumpJson(json);
  NI::Call("showAdCard", [&](auto& sdk) { sdk.Call("showAdCard", text); });
}

void Pexo::ShowAdDebugger() {
  NI::Call("showAdDebugger", [](auto& sdk) { sdk.Call("showAdDebugger"); });
}

// A null, an array or a plain value counts as no parameters too; only an object with at least one
// member is written out.
void Pexo::TrackEvent(EventEndPoint endPoint, const std::string& key, const sys::Json& parameters) {
  // Never an empty JSON object: no parameters is the empty text.
  std::string json = parameters.is_object() && !parameters.empty() ? sys::DumpJson(parameters) : std::string();
  TrackEventText(endPoint, key, json);
}

// Takes the faster path with the cached method id instead of NI::Call. The text is passed on as it
// is, without a check that it is JSON.
void Pexo::TrackEventText(EventEndPoint endPoint, const std::string& key, const std::string& json) {
  NI::TrackEvent(sys::EnumToString(endPoint), key, json);
}

// The type test comes before the guarded call, so an unsupported value throws off the device as
// well, not only on Android.
void Pexo::SetUserProperty(EventEndPoint endPoint, const std::string& key, const std::any& value) {
  auto text = PrimitiveText(value);
  if (!text) throw std::invalid_argument("only support primitive type");
  NI::Call("setUserProperty",
           [&](auto& sdk) { sdk.Call("setUserProperty", sys::EnumToString(endPoint), key, *text); });
}

// An empty result can also mean that the library is not callable or that the call failed; the text
// getters below share this default.
std::string Pexo::GetChannel() {
  return NI::Call<std::string>("getChannel", "",
                               [](auto& sdk) { return sdk.template Call<std::string>("getChannel"); });
}

std::string Pexo::GetOnlineParam(const std::string& key) {
  return NI::Call<std::string>("getOnlineParam", "",
                               [&](auto& sdk) { return sdk.template Call<std::string>("getOnlineParam", key); });
}

bool Pexo::CheckNetworkAvailable() {
  return NI::Call<bool>("checkNetworkAvailable", false,
                        [](auto& sdk) { return sdk.template Call<bool>("checkNetworkAvailable"); });
}

std::string Pexo::GetUniqueId() {
  return NI::Call<std::string>("getUniqueId", "",
                               [](auto& sdk) { return sdk.template Call<std::string>("getUniqueId"); });
}

// Reads the library object directly instead of through NI::Call, because each failure has to end
// in the engine's own safe area. The text holds four numbers joined by '-': "0-80-1080-2160" gives
// Rect(0, 80, 1080, 2160). Fewer than four parts or an unreadable number gives the engine's area;
// further parts are ignored.
engine::Rect Pexo::safeArea() {
  if (engine::Application::isEditor() || !NI::isTargetPlatform()) return engine::Screen::safeArea();
  auto sdk = NI::sdk();
  if (sdk.IsNull()) return engine::Screen::safeArea();
  std::string text;
  try {
    text = sdk.Call<std::string>("getSafeArea");
  } catch (const std::exception& e) {
    NI::LogFailure("getSafeArea", e);
    return engine::Screen::safeArea();
  }
  auto parts = sys::Split(text, '-');
  if (parts.size() < 4) return engine::Screen::safeArea();
  float v[4];
  for (int i = 0; i < 4; ++i) {
    if (!sys::TryParseFloat(parts[static_cast<size_t>(i)], v[i], true)) return engine::Screen::safeArea();
  }
  return engine::Rect(v[0], v[1], v[2], v[3]);
}

void Pexo::ShowPrivatePolicy() {
  NI::Call("showPrivatePolicy", [](auto& sdk) { sdk.Call("showPrivatePolicy"); });
}
void Pexo::ShowTerms() {
  NI::Call("showTerms", [](auto& sdk) { sdk.Call("showTerms"); });
}
void Pexo::ShowFeedback() {
  NI::Call("showFeedback", [](auto& sdk) { sdk.Call("showFeedback"); });
}
void Pexo::ShowFeedbackTips() {
  NI::Call("showFeedbackTips", [](auto& sdk) { sdk.Call("showFeedbackTips"); });
}
void Pexo::ShowRateDialog(bool isPublicRelease, int32_t rateThreshold) {
  NI::Call("showRateDialog", [&](auto& sdk) { sdk.Call("showRateDialog", isPublicRelease, rateThreshold); });
}
void Pexo::Rate() {
  NI::Call("rate", [](auto& sdk) { sdk.Call("rate"); });
}

void Pexo::VerifyPurchase(const Purchase& purchase) {
  // Carries the purchase token: never logged.
  std::string json = sys::DumpJson(purchase.ToDict());
  NI::Call("verifyPurchase", [&](auto& sdk) { sdk.Call("verifyPurchase", json); });
}

void Pexo::LogCustom(const std::string& message) {
  NI::Call("logCustom", [&](auto& sdk) { sdk.Call("logCustom", message); });
}

void Pexo::ReportException(const std::string& message) {
  NI::Call("reportException", [&](auto& sdk) { sdk.Call("reportException", message); });
}

void Pexo::SetAutoCollectException(bool enable) {
  Pexo* self = Instance();
  std::lock_guard<std::mutex> lock(self->mutex_);
  self->isAutoCollectException = enable;
}

bool Pexo::IsAutoCollectException() {
  Pexo* self = Instance();
  std::lock_guard<std::mutex> lock(self->mutex_);
  return self->isAutoCollectException;
}

// The id is registered without a one-shot category, unlike those made by RegisterInCategory.
void Pexo::ShowRealNameAuthDialog(std::function<void(std::shared_ptr<RealNameResult>)> callback) {
  std::string id = PexoActions::AddAction(PexoFlatten::JsonFlatten<RealNameResult>(std::move(callback)));
  NI::Call("showRealNameAuthDialog", [&](auto& sdk) { sdk.Call("showRealNameAuthDialog", id); });
}

// Defaults to true, while CheckGameTime below defaults to false, so without the library the two
// give opposite answers.
bool Pexo::IsGameTime() {
  return NI::Call<bool>("isGameTime", true, [](auto& sdk) { return sdk.template Call<bool>("isGameTime"); });
}

bool Pexo::CheckGameTime(std::function<void()> onExit) {
  std::string id = RegisterInCategory("checkGameTime", std::move(onExit));
  return NI::Call<bool>("checkGameTime", false,
                        [&](auto& sdk) { return sdk.template Call<bool>("checkGameTime", id); });
}

void Pexo::ShowSchoolAgeDialog(int32_t age, std::function<void()> onDismiss) {
  std::string id = RegisterInCategory("showSchoolAgeDialog", std::move(onDismiss));
  NI::Call("showSchoolAgeDialog", [&](auto& sdk) { sdk.Call("showSchoolAgeDialog", age, id); });
}

// In the editor onExit runs at once, before Exit returns. Elsewhere it waits for the library's
// answer; nothing here closes the program, which is left to QuitApp.
void Pexo::Exit(std::function<void()> onExit) {
  if (engine::Application::isEditor()) {
    if (onExit) onExit();
    return;
  }
  std::string id = RegisterInCategory("exit", std::move(onExit));
  NI::Call("exit", [&](auto& sdk) { sdk.Call("exit", id); });
}

void Pexo::QuitApp() { engine::Application::Quit(); }

// 18 is the answer both when the library object is missing and when the age call fails, so a
// caller cannot tell it from a real age of 18.
int32_t Pexo::GetUserAge() {
  if (!NI::CheckCallable()) return 18;
  return StaticCall<int32_t>("com.brisel.policy.BsPolicySDK", "getUserAge", 18);
}

float Pexo::GetFirstEcpm() {
  // Called without the callable test; off the device it gives 0.
  return StaticCall<float>("com.brisel.pexo.extension.Extensions", "getFirstECPM", 0.0f);
}

// Each failure path answers with an empty campaign, so a caller need not handle a missing library
// separately. The listener gets a copy of the callback, which leaves this one usable in the catch
// block.
void Pexo::GetCampaign(std::function<void(const std::string&)> callback) {
  if (!NI::CheckCallable()) {
    if (callback) callback("");
    return;
  }
  try {
    platform::AndroidJavaClass adjust("com.adjust.sdk.Adjust");
    adjust.CallStatic("getAttribution", std::make_shared<AttributionListener>(callback));
  } catch (const std::exception& e) {
    NI::LogFailure("getAttribution", e);
    if (callback) callback("");
  }
}

// Tries the listener form of getAdid first and falls back to the form that returns the value
// directly. If the class itself cannot be reached, both are skipped and the callback gets "".
void Pexo::GetAdjustId(std::function<void(const std::string&)> callback) {
  if (!NI::CheckCallable()) {
    if (callback) callback("");
    return;
  }
  std::string adid;
  try {
    platform::AndroidJavaClass adjust("com.adjust.sdk.Adjust");
    try {
      adjust.CallStatic("getAdid", std::make_shared<AdidListener>(callback));
      // The listener now owes the answer; going on would call the callback a second time.
      return;
    } catch (const std::exception& e) {
      NI::LogFailure("getAdid(listener)", e);
    }
    adid = adjust.CallStatic<std::string>("getAdid");
  } catch (const std::exception& e) {
    NI::LogFailure("getAdid", e);
  }
  if (callback) callback(adid);
}

}  // namespace Brisel::Pexo
