#pragma once
// What the application implements to hear sign-in results, id tokens and push messages.
#include <memory>
#include <string>

#include "backend/core/FirebaseAccount.h"

namespace FirebaseExt {

class FirebaseMessage;

class IFirebaseCallback {
 public:
  virtual ~IFirebaseCallback();
  virtual void OnLoginFailed(const std::string& message) = 0;
  virtual void OnLoginCancel(const std::string& message) = 0;
  virtual void OnLoginSuccessful(FirebaseAccount account) = 0;
  // The token is already in the token cache when this runs.
  virtual void OnAccountToken(const std::string& token) = 0;
  virtual void OnFirebaseMessage(const std::shared_ptr<FirebaseMessage>& message) = 0;
};

}  // namespace FirebaseExt
