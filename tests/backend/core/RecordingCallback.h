#pragma once
// A callback that records what reached it, one line per call.
#include <memory>
#include <string>
#include <vector>

#include "backend/core/FirebaseMessage.h"
#include "backend/core/IFirebaseCallback.h"
#include "runtime/core/EnumNames.h"

namespace backendtest {

class RecordingCallback : public FirebaseExt::IFirebaseCallback {
 public:
  void OnLoginFailed(const std::string& m) override { calls.push_back("LoginFailed " + m); }
  void OnLoginCancel(const std::string& m) override { calls.push_back("LoginCancel " + m); }
  void OnLoginSuccessful(FirebaseExt::FirebaseAccount a) override {
    calls.push_back("LoginSuccessful " + sys::EnumToString(a));
  }
  void OnAccountToken(const std::string& t) override { calls.push_back("AccountToken " + t); }
  void OnFirebaseMessage(const std::shared_ptr<FirebaseExt::FirebaseMessage>& m) override {
    calls.push_back("Message");
    messages.push_back(m);
  }
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<FirebaseExt::FirebaseMessage>> messages;
};

}  // namespace backendtest
