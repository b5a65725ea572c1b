#include "backend/core/MonoFirebase.h"

#include <memory>
#include <stdexcept>

#include "backend/core/FirebaseCore.h"
#include "backend/core/FirebaseMessage.h"
#include "backend/core/IFirebaseCallback.h"
#include "engine/app/RuntimeInitialize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "runtime/json/JsonConvert.h"

namespace FirebaseExt {

ENGINE_BEFORE_SCENE_LOAD(MonoFirebaseInit, [] { MonoFirebase::Init(); });

MonoFirebase::MonoFirebase() {
  RegisterMessage("OnMessage", [this](const std::string& t) { OnMessage(t); });
  RegisterMessage("OnLoginFailed", [this](const std::string& t) { OnLoginFailed(t); });
  RegisterMessage("OnLoginCancel", [this](const std::string& t) { OnLoginCancel(t); });
  RegisterMessage("OnAccountToken", [this](const std::string& t) { OnAccountToken(t); });
  RegisterMessage("OnLoginSuccessful", [this](const std::string& t) { OnLoginSuccessful(t); });
}

MonoFirebase::~MonoFirebase() = default;

void MonoFirebase::Init() {
  if (FirebaseCore::HasMono()) return;
  engine::GameObject* go = engine::GameObject::Create(FirebaseCore::Name);
  auto* mono = go->AddComponent<MonoFirebase>();
  engine::DontDestroyOnLoad(go);
  FirebaseCore::SetCurrentMono(mono);
}

void MonoFirebase::Start() { FirebaseCore::InitFirebaseService(); }
void MonoFirebase::OnDestroy() { FirebaseCore::DestroyFirebaseService(); }

void MonoFirebase::OnMessage(const std::string& json) {
  const sys::Json parsed = sys::ParseJson(json);
  if (parsed.is_null()) return;
  auto message = std::make_shared<FirebaseMessage>();
  sys::FromJson(parsed, *message);
  if (auto cb = FirebaseCore::Callback()) cb->OnFirebaseMessage(message);
}

void MonoFirebase::OnLoginFailed(const std::string& message) {
  if (auto cb = FirebaseCore::Callback()) cb->OnLoginFailed(message);
}

void MonoFirebase::OnLoginCancel(const std::string& message) {
  if (auto cb = FirebaseCore::Callback()) cb->OnLoginCancel(message);
}

void MonoFirebase::OnAccountToken(const std::string& token) {
  FirebaseCore::SetCurrentIdTokenCache(token);
  if (auto cb = FirebaseCore::Callback()) cb->OnAccountToken(token);
}

void MonoFirebase::OnLoginSuccessful(const std::string& providerId) {
  FirebaseAccount account = FirebaseAccount::Unknown;
  if (providerId == "google.com") {
    account = FirebaseAccount::Google;
  } else if (providerId == "facebook.com") {
    account = FirebaseAccount::Facebook;
  } else if (providerId == "apple.com") {
    account = FirebaseAccount::Apple;
  }
  if (auto cb = FirebaseCore::Callback()) cb->OnLoginSuccessful(account);
}

void MonoFirebase::PostMessage(const FirebaseMessage& message) { OnMessage(sys::ToJsonString(message)); }
void MonoFirebase::PostLoginFailed(const std::string& message) { OnLoginFailed(message); }
void MonoFirebase::PostLoginCancel(const std::string& message) { OnLoginCancel(message); }
void MonoFirebase::PostAccountToken(const std::string& token) { OnAccountToken(token); }

void MonoFirebase::LoginSuccessful(FirebaseAccount account) {
  static constexpr const char* kProviderIds[] = {"unknown", "google.com", "facebook.com", "apple.com"};
  const auto index = static_cast<int32_t>(account);
  if (index < 0 || index > 3) {
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'account') Actual value was " +
                            std::to_string(index) + ".");
  }
  OnLoginSuccessful(kProviderIds[index]);
}

}  // namespace FirebaseExt
