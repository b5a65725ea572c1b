#include "seasonal/pass/EdPassCardSysManager.h"

namespace Marovia {

EdPassCardSysManager::~EdPassCardSysManager() = default;

}  // namespace Marovia
