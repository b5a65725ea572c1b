/*
 * Connects the game's account requests to a platform implementation and brings the answers back to
 * callbacks. A request with a callback first stores it in LoginActions under an id, then passes
 * that id to _impl; the answer returns through OnResult, or through Refused when the call failed
 * at once. Calls on the Java account object go through Guard, which turns exceptions into false.
 * Awake must have run before any request, because it creates _impl.
 */
#include "common/bridges/BriselLogin.h"

#include "common/bridges/ReceiverInstance.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "platform/android/Device.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/Strings.h"

namespace Brisel::Login {

namespace {

// Converts recursively: {"a":[1,null]} becomes a map whose "a" holds a list of the int64 1 and an
// empty any.
std::any ToAny(const sys::Json& j) {
  if (j.is_object()) {
    auto map = std::make_shared<PropertyMap>();
    for (auto& [k, v] : j.items()) map->Set(k, ToAny(v));
    return map;
  }
  if (j.is_array()) {
    auto list = std::make_shared<PropertyList>();
    for (auto& v : j) list->push_back(ToAny(v));
    return list;
  }
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    return u <= static_cast<uint64_t>(INT64_MAX) ? std::any(static_cast<int64_t>(u)) : std::any(static_cast<double>(u));
  }
  if (j.is_number_float()) return j.get<double>();
  if (j.is_string()) return j.get<std::string>();
  if (j.is_boolean()) return j.get<bool>();
  return std::any();
}

}  // namespace

std::shared_ptr<PropertyMap> ReadPropertyMap(const std::optional<std::string>& text) {
  // Empty text counts as no text; Dummy returns it, so the inert form yields a null map.
  if (!text || text->empty()) return nullptr;
  auto j = sys::TryParseJson(*text);
  if (j.is_discarded() || !j.is_object()) return nullptr;
  // The object check above guarantees that ToAny returned exactly this pointer type; the cast
  // would throw on any other.
  return std::any_cast<std::shared_ptr<PropertyMap>>(ToAny(j));
}

// ---- Android ----------------------------------------------------------------------------------

AndroidBriselLogin::AndroidBriselLogin() {
  // Catching here lets Awake finish even without an account object; Guard then refuses the calls
  // while sdk is null.
  try {
    sdk = platform::Device::CurrentActivity().Call<platform::AndroidJavaObject>("getLogin");
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[BriselLogin] getLogin failed: ") + e.what());
  }
}

// Runs the call before returning, so the lambdas can capture locals by reference. False means that
// there is no account object or that the call threw; for a request with a callback, true means
// only that the call went through, as its answer comes later.
bool AndroidBriselLogin::Guard(const char* what, const std::function<void()>& call) {
  if (sdk.IsNull()) return false;
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[BriselLogin] ") + what + " failed: " + e.what());
    return false;
  }
}

bool AndroidBriselLogin::ShowLogin(const std::string& id) {
  return Guard("showLogin", [&] { sdk.Call("showLogin", id); });
}

void AndroidBriselLogin::ShowSetting() {
  Guard("showSetting", [&] { sdk.Call("showSetting"); });
}

// False also when the call failed, so a refused call reads as not logged in.
bool AndroidBriselLogin::IsLogin() {
  bool result = false;
  Guard("isLogin", [&] { result = sdk.Call<bool>("isLogin"); });
  return result;
}

void AndroidBriselLogin::Logout() {
  Guard("logout", [&] { sdk.Call("logout"); });
}

std::optional<std::string> AndroidBriselLogin::GetUserToken() {
  std::optional<std::string> token;
  Guard("getUserToken", [&] {
    // The boxed form can carry a null, which leaves token empty. A failed call leaves it empty
    // too, and the caller cannot tell the two apart.
    std::any r = sdk.CallBoxed("getUserToken", {});
    if (r.has_value()) token = sys::Unbox<std::string>(r);
  });
  return token;
}

std::optional<std::string> AndroidBriselLogin::GetUserProperties() {
  std::optional<std::string> text;
  Guard("getUserProperties", [&] {
    std::any r = sdk.CallBoxed("getUserProperties", {});
    if (r.has_value()) text = sys::Unbox<std::string>(r);
  });
  return text;
}

bool AndroidBriselLogin::SetUserProperties(const std::string& json, const std::string& id) {
  return Guard("setUserProperties", [&] { sdk.Call("setUserProperties", json, id); });
}

bool AndroidBriselLogin::GetSavedData(const std::string& id) {
  return Guard("getSavedData", [&] { sdk.Call("getSavedData", id); });
}

bool AndroidBriselLogin::SaveData(const std::string& fileName, const std::vector<uint8_t>& data,
                                  int32_t playTimeInSeconds, const std::string& id,
                                  const std::optional<std::string>& extrasJson,
                                  const std::optional<std::string>& dataId, bool overwrite) {
  // An empty any stands for a missing value, so absent extras or an absent id still keep their
  // place in the argument list.
  auto nullable = [](const std::optional<std::string>& s) { return s ? std::any(*s) : std::any(); };
  return Guard("saveData", [&] {
    sdk.CallBoxed("saveData", sys::Args{std::any(fileName), std::any(data), std::any(playTimeInSeconds),
                                        std::any(id), nullable(extrasJson), nullable(dataId), std::any(overwrite)});
  });
}

bool AndroidBriselLogin::DeleteSavedData(const std::string& includes, const std::string& excludes,
                                         const std::string& id) {
  return Guard("deleteSavedData", [&] { sdk.Call("deleteSavedData", includes, excludes, id); });
}

// ---- Bridge -----------------------------------------------------------------------------------

BriselLogin* BriselLogin::Instance() { return ReceiverInstance<BriselLogin>::Get(); }

void BriselLogin::Awake() {
  // A second receiver destroys its object and returns before _impl and the message handler are set
  // up, so it takes no part in requests or answers.
  if (!ReceiverInstance<BriselLogin>::Claim(this)) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  // Where there is no Android (the editor, a desktop build) the inert form stands in.
  if (engine::Application::isEditor() || !platform::Device::IsAndroid()) {
    _impl = std::make_unique<Dummy>();
  } else {
    _impl = std::make_unique<AndroidBriselLogin>();
  }
  RegisterMessage("OnResult", [this](const std::string& t) { OnResult(t); });
}

// Feeds the failure value to LoginActions::Result, the entry OnResult also uses, so a refusal
// takes the path of a native answer. The value must suit the callback's reader: "false" for a
// bool, empty text for a list, "INVALID" for a saved id.
void BriselLogin::Refused(const std::string& id, const std::string& failure) {
  LoginActions::Result(Brisel::CallbackPayload::WrapValue(id, failure));
}

void BriselLogin::ShowLogin(std::function<void(bool)> callback) {
  // The callback must be registered before the native call, which carries its id. The other
  // requests with a callback follow the same order.
  std::string id = LoginActions::AddAction(LoginFlatten::BoolFlatten(std::move(callback)));
  if (!_impl->ShowLogin(id)) Refused(id, "false");
}

void BriselLogin::ShowSetting() { _impl->ShowSetting(); }
bool BriselLogin::IsInited() { return _impl->IsInited(); }
bool BriselLogin::IsLogin() { return _impl->IsLogin(); }
void BriselLogin::Logout() { _impl->Logout(); }
std::optional<std::string> BriselLogin::GetUserToken() { return _impl->GetUserToken(); }

std::shared_ptr<PropertyMap> BriselLogin::GetUserProperties() { return ReadPropertyMap(_impl->GetUserProperties()); }

void BriselLogin::SetUserProperties(const sys::Json& properties, std::function<void(bool)> callback) {
  std::string id = LoginActions::AddAction(LoginFlatten::BoolFlatten(std::move(callback)));
  // Anything but an object, null included, is sent as an empty object.
  std::string json = properties.is_object() ? sys::DumpJson(properties) : std::string("{}");
  if (!_impl->SetUserProperties(json, id)) Refused(id, "false");
}

void BriselLogin::GetSavedData(std::function<void(std::shared_ptr<std::vector<SavedData>>)> callback) {
  std::string id = LoginActions::AddAction(LoginFlatten::JsonListFlatten<SavedData>(std::move(callback)));
  if (!_impl->GetSavedData(id)) Refused(id, "");
}

void BriselLogin::SaveData(const std::string& fileName, const std::vector<uint8_t>& data, int32_t playTimeInSeconds,
                           std::function<void(const std::string&)> callback, const sys::Json& extras,
                           const std::optional<std::string>& id, bool overwrite) {
  // Two ids are in play: callbackId pairs the answer with the callback, while the id parameter
  // goes out as dataId.
  std::string callbackId = LoginActions::AddAction(LoginFlatten::StringFlatten(std::move(callback)));
  std::optional<std::string> extrasJson;
  // Extras that are empty or not an object are left out rather than sent as "{}"; likewise an
  // empty id below counts as none.
  if (extras.is_object() && !extras.empty()) extrasJson = sys::DumpJson(extras);
  std::optional<std::string> dataId = id && !id->empty() ? id : std::nullopt;
  if (!_impl->SaveData(fileName, data, playTimeInSeconds, callbackId, extrasJson, dataId, overwrite)) {
    Refused(callbackId, "INVALID");
  }
}

void BriselLogin::DeleteSavedData(const std::vector<std::string>& includes, const std::vector<std::string>& excludes,
                                  std::function<void(bool)> callback) {
  std::string id = LoginActions::AddAction(LoginFlatten::BoolFlatten(std::move(callback)));
  // Each list travels as one string: "a" and "b" become "a,b", and an empty list becomes an empty
  // string.
  if (!_impl->DeleteSavedData(sys::Join(",", includes), sys::Join(",", excludes), id)) Refused(id, "false");
}

}  // namespace Brisel::Login
