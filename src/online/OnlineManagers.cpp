/*
 * Defines the online managers' defaulted constructors and destructors out of line; none adds any
 * work.
 */
#include "online/OnlineManagers.h"

namespace Marovia {

BsHTTPManager::~BsHTTPManager() = default;
InternalGameSavingManager::~InternalGameSavingManager() = default;
RemoteGameSavingManager::RemoteGameSavingManager() = default;
RemoteGameSavingManager::~RemoteGameSavingManager() = default;

}  // namespace Marovia
