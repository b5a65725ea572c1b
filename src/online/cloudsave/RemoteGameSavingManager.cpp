#include "online/cloudsave/RemoteGameSavingManager.h"

namespace Marovia {

RemoteGameSavingManager::RemoteGameSavingManager() = default;
RemoteGameSavingManager::~RemoteGameSavingManager() = default;
bool RemoteGameSavingManager::IsLogin() const { return false; }
void RemoteGameSavingManager::ShowBsLoginAndDownloadData(std::function<void()>) {}
std::string RemoteGameSavingManager::GetUid() const { return {}; }
std::string RemoteGameSavingManager::GetEmail() const { return {}; }

}  // namespace Marovia
