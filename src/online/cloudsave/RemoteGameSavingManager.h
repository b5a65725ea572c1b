#pragma once
// Cloud save.
#include <functional>
#include <string>

#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class RemoteGameSavingManager : public PendingExecutor {
  SYS_TYPE(RemoteGameSavingManager, "Marovia.RemoteGameSavingManager", PendingExecutor)
  RemoteGameSavingManager();
  ~RemoteGameSavingManager() override;
 public:
  // Set while the player logs out of the cloud save.
  bool InLogout = false;
  // Logged in to the cloud-save service: never, as no login is offered.
  virtual bool IsLogin() const;
  // Shows the cloud login, downloading the cloud save after a login; with no login offered,
  // nothing is shown and `callback` is not called.
  virtual void ShowBsLoginAndDownloadData(std::function<void()> callback);
  // The signed-in account's user id and e-mail address; empty while no account is signed in.
  virtual std::string GetUid() const;
  virtual std::string GetEmail() const;
};

}  // namespace Marovia
