#pragma once
// A cloud-save account whose user id and e-mail address a test sets (a sign-in, a sign-out).
#include <string>

#include "online/cloudsave/RemoteGameSavingManager.h"

namespace testsupport {

class AccountSpy : public Marovia::RemoteGameSavingManager {
 public:
  std::string uid;
  std::string email;
  std::string GetUid() const override { return uid; }
  std::string GetEmail() const override { return email; }
};

}  // namespace testsupport
