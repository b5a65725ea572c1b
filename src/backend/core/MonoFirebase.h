#pragma once
// The hidden receiver through which sign-in results, id tokens and push messages enter the client:
// one component on the scene object "~<#Firebase#>~", kept across scenes, created before the first
// scene loads. The native side reaches its five handlers as engine messages with one text; a login
// provider in our own code reports through the posting operations, which run at once. It also
// hosts the web-request layer's progress routines.
#include <string>

#include "backend/core/FirebaseAccount.h"
#include "engine/core/MonoBehaviour.h"

namespace FirebaseExt {

class FirebaseMessage;

class MonoFirebase : public engine::MonoBehaviour {
 public:
  MonoFirebase();
  ~MonoFirebase() override;

  // Creates the receiver and stores it in FirebaseCore; does nothing while one is stored.
  static void Init();

  void Start() override;
  void OnDestroy() override;

  // Native handlers (also registered as engine messages of the same names).
  // Malformed JSON raises the reader's error (the engine logs it); "null" is ignored.
  void OnMessage(const std::string& json);
  void OnLoginFailed(const std::string& message);
  void OnLoginCancel(const std::string& message);
  // Caches the token (with or without a callback), then tells the callback.
  void OnAccountToken(const std::string& token);
  // "google.com", "facebook.com", "apple.com" (exact); anything else is Unknown.
  void OnLoginSuccessful(const std::string& providerId);

  // Posting operations for a provider in our own code.
  void PostMessage(const FirebaseMessage& message);
  void PostLoginFailed(const std::string& message);
  void PostLoginCancel(const std::string& message);
  void PostAccountToken(const std::string& token);
  // std::out_of_range naming "account" for a value outside 0 to 3.
  void LoginSuccessful(FirebaseAccount account);
};

}  // namespace FirebaseExt
