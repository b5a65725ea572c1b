#include "seasonal/halloween/HalloweenSysManager.h"

namespace Marovia {

HalloweenSysManager::~HalloweenSysManager() = default;

}  // namespace Marovia
