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
  // Logged in to the cloud-save account, as the account library tells.
  virtual bool IsLogin() const;
  // Shows the account login; `callback` (may be empty) runs after a successful login. The cloud
  // save is not downloaded yet.
  virtual void ShowBsLoginAndDownloadData(std::function<void()> callback);
  // A purchase restarts the wait before the player may upload the cloud save by hand; no manual
  // upload is offered yet, so nothing waits.
  virtual void ResetManualUploadDT();
  // The signed-in account's user id and e-mail address; empty while no account is signed in.
  virtual std::string GetUid() const;
  virtual std::string GetEmail() const;
};

}  // namespace Marovia
