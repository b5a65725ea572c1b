#pragma once
// The static entry of the backend client: its settings (service base URL, storage project id),
// the application's callback, the exchangeable login provider, the hidden receiver of native
// messages, and two caches, the current account and the current id token. Everything runs on the
// main thread; the state is reset with the rest of the static state.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/core/FirebaseAccount.h"

namespace FirebaseExt {

class FirebaseAccountInfo;
class IFakeFirebase;
class IFirebaseCallback;
class MonoFirebase;

class FirebaseCore {
 public:
  // Name of the receiver's scene object and prefix of the client's log lines.
  static constexpr const char* Name = "~<#Firebase#>~";

  // The application's callback, held (with the static state) until another replaces it: a caller
  // may hand over its only reference and still hear the results.
  static std::shared_ptr<IFirebaseCallback> Callback();
  static void SetCallback(const std::shared_ptr<IFirebaseCallback>& callback);
  static const std::shared_ptr<IFakeFirebase>& Fake();
  // Not checked; the operations that use a null provider raise std::logic_error.
  static void SetFake(std::shared_ptr<IFakeFirebase> fake);

  // The receiver; sys::NotSupportedException "Not Init." when none is stored.
  static MonoFirebase* CurrentMono();
  // Stored by the receiver's start-up.
  static void SetCurrentMono(MonoFirebase* mono);
  static bool HasMono();

  static const std::string& BaseUrlForApi();
  // Drops exactly one trailing "/"; empty or absent text is refused (std::invalid_argument) and
  // the stored URL stays.
  static void SetBaseUrlForApi(const std::optional<std::string>& url);
  static const std::string& ProjectId();
  static void SetProjectId(std::string projectId);

  // Empties both caches, then asks the provider to sign in.
  static void Login(FirebaseAccount account);
  // Empties both caches, then tells the provider.
  static void Logout();
  static void RefreshIdToken();
  static std::optional<std::string> RequestFirebaseMessageToken();
  // A new record of the fixed test account each call (provider id and photo URL empty).
  static std::shared_ptr<FirebaseAccountInfo> CurrentAccount();
  // The account cache, filled with CurrentAccount() when empty.
  static std::shared_ptr<FirebaseAccountInfo> CurrentAccountUseCache();

  static const std::shared_ptr<FirebaseAccountInfo>& CurrentAccountInfoCache();
  static void SetCurrentAccountInfoCache(std::shared_ptr<FirebaseAccountInfo> account);
  // The id token is a secret: never logged.
  static const std::optional<std::string>& CurrentIdTokenCache();
  static void SetCurrentIdTokenCache(std::optional<std::string> token);

  static void InitFirebaseService();
  static void DestroyFirebaseService();
  // Writes "~<#Firebase#>~ >> " + message to the engine's log.
  static void Info(std::string_view message);
  // Absent for a null pointer, else the NUL-terminated UTF-8 text there.
  static std::optional<std::string> PtrToString(const char* text);
};

}  // namespace FirebaseExt
