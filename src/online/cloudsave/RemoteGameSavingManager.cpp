#include "online/cloudsave/RemoteGameSavingManager.h"

namespace Marovia {

RemoteGameSavingManager::RemoteGameSavingManager() = default;
RemoteGameSavingManager::~RemoteGameSavingManager() = default;

}  // namespace Marovia
