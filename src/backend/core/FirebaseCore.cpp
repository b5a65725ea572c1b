#include "backend/core/FirebaseCore.h"

#include <stdexcept>
#include <utility>

#include "backend/core/FirebaseAccountInfo.h"
#include "backend/core/FirebaseSettings.h"
#include "backend/core/IFakeFirebase.h"
#include "backend/core/IFirebaseCallback.h"
#include "backend/core/MonoFirebase.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "runtime/core/NotSupportedException.h"
#include "runtime/core/StaticState.h"

namespace FirebaseExt {

namespace {

struct CoreState {
  std::shared_ptr<IFirebaseCallback> callback;
  std::shared_ptr<IFakeFirebase> fake = std::make_shared<NullFakeFirebase>();
  engine::Ref<MonoFirebase> mono;
  std::string baseUrl = FirebaseSettings::Current().baseUrl;
  std::string projectId = "project-id";
  std::shared_ptr<FirebaseAccountInfo> accountCache;
  std::optional<std::string> idTokenCache;
};

CoreState& State() { return sys::Singleton<CoreState>::I(); }

// The provider in place; a provider set to null is an error at use, never a null call.
std::shared_ptr<IFakeFirebase> Provider() {
  auto fake = State().fake;  // kept: the provider may replace itself while it runs
  if (!fake) throw std::logic_error("The login provider is not set.");
  return fake;
}

void ClearCaches() {
  State().accountCache.reset();
  State().idTokenCache.reset();
}

}  // namespace

std::shared_ptr<IFirebaseCallback> FirebaseCore::Callback() { return State().callback; }
void FirebaseCore::SetCallback(const std::shared_ptr<IFirebaseCallback>& callback) { State().callback = callback; }
const std::shared_ptr<IFakeFirebase>& FirebaseCore::Fake() { return State().fake; }
void FirebaseCore::SetFake(std::shared_ptr<IFakeFirebase> fake) { State().fake = std::move(fake); }

MonoFirebase* FirebaseCore::CurrentMono() {
  MonoFirebase* mono = State().mono.Get();
  if (!mono) throw sys::NotSupportedException("Not Init.");
  return mono;
}

void FirebaseCore::SetCurrentMono(MonoFirebase* mono) { State().mono = mono; }
bool FirebaseCore::HasMono() { return State().mono.Get() != nullptr; }

const std::string& FirebaseCore::BaseUrlForApi() { return State().baseUrl; }

void FirebaseCore::SetBaseUrlForApi(const std::optional<std::string>& url) {
  if (!url || url->empty()) throw std::invalid_argument("The base URL is empty.");
  std::string value = *url;
  if (value.back() == '/') value.pop_back();
  State().baseUrl = std::move(value);
}

const std::string& FirebaseCore::ProjectId() { return State().projectId; }
void FirebaseCore::SetProjectId(std::string projectId) { State().projectId = std::move(projectId); }

void FirebaseCore::Login(FirebaseAccount account) {
  ClearCaches();
  Provider()->OnLogin(account);
}

void FirebaseCore::Logout() {
  ClearCaches();
  Provider()->OnLogout();
}

void FirebaseCore::RefreshIdToken() {
  Provider()->OnRefreshIdToken();
}

std::optional<std::string> FirebaseCore::RequestFirebaseMessageToken() {
  return Provider()->OnRequestFirebaseMessageToken();
}

std::shared_ptr<FirebaseAccountInfo> FirebaseCore::CurrentAccount() {
  const auto& s = FirebaseSettings::Current();
  return std::make_shared<FirebaseAccountInfo>(s.testAccountUid, s.testAccountDisplayName, std::string(), std::string());
}

std::shared_ptr<FirebaseAccountInfo> FirebaseCore::CurrentAccountUseCache() {
  auto& cache = State().accountCache;
  if (!cache) cache = CurrentAccount();
  return cache;
}

const std::shared_ptr<FirebaseAccountInfo>& FirebaseCore::CurrentAccountInfoCache() { return State().accountCache; }
void FirebaseCore::SetCurrentAccountInfoCache(std::shared_ptr<FirebaseAccountInfo> account) {
  State().accountCache = std::move(account);
}
const std::optional<std::string>& FirebaseCore::CurrentIdTokenCache() { return State().idTokenCache; }
void FirebaseCore::SetCurrentIdTokenCache(std::optional<std::string> token) { State().idTokenCache = std::move(token); }

void FirebaseCore::InitFirebaseService() { State(); }
void FirebaseCore::DestroyFirebaseService() {}

void FirebaseCore::Info(std::string_view message) {
  engine::Debug::Log(std::string(Name) + " >> " + std::string(message));
}

std::optional<std::string> FirebaseCore::PtrToString(const char* text) {
  if (!text) return std::nullopt;
  return std::string(text);
}

}  // namespace FirebaseExt
