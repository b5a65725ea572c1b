#include "online/cloudsave/RemoteGameSavingManager.h"

#include <utility>

#include "common/bridges/BriselLogin.h"

namespace Marovia {

RemoteGameSavingManager::RemoteGameSavingManager() = default;
RemoteGameSavingManager::~RemoteGameSavingManager() = default;
bool RemoteGameSavingManager::IsLogin() const {
  auto* login = Brisel::Login::BriselLogin::Instance();
  return login && login->IsLogin();
}

void RemoteGameSavingManager::ShowBsLoginAndDownloadData(std::function<void()> callback) {
  auto* login = Brisel::Login::BriselLogin::Instance();
  if (!login) return;
  login->ShowLogin([callback = std::move(callback)](bool ok) {
    if (ok && callback) callback();
  });
}

void RemoteGameSavingManager::ResetManualUploadDT() {}
std::string RemoteGameSavingManager::GetUid() const { return {}; }
std::string RemoteGameSavingManager::GetEmail() const { return {}; }

}  // namespace Marovia
