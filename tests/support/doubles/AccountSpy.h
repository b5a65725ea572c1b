#pragma once
// A cloud-save account whose user id, e-mail address and login a test sets (a sign-in, a
// sign-out); the logins shown are kept.
#include <functional>
#include <string>

#include "online/cloudsave/RemoteGameSavingManager.h"

namespace testsupport {

class AccountSpy : public Marovia::RemoteGameSavingManager {
 public:
  std::string uid;
  std::string email;
  const std::string& GetUid() const override { return uid; }
  const std::string& GetEmail() const override { return email; }

  bool loggedIn = false;
  int loginsShown = 0;
  bool IsLogin() const override { return loggedIn; }
  void ShowBsLoginAndDownloadData(ResultCallback) override { ++loginsShown; }
};

}  // namespace testsupport
