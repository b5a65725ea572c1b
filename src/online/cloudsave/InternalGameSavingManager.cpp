#include "online/cloudsave/InternalGameSavingManager.h"

namespace Marovia {

InternalGameSavingManager::~InternalGameSavingManager() = default;

}  // namespace Marovia
