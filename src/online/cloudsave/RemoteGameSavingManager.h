#pragma once
// Cloud save.
#include <cstdint>
#include <functional>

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
  // Logged in to the cloud-save service.
  bool IsLogin() const { return loggedIn; }
  // Shows the cloud login, downloading the cloud save after a login; counted until the login exists.
  void ShowBsLoginAndDownloadData(std::function<void()> callback) {
    ++loginPrompts;
    (void)callback;
  }
  bool loggedIn = false;
  int32_t loginPrompts = 0;
};

}  // namespace Marovia
