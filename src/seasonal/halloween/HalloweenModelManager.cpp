#include "seasonal/halloween/HalloweenModelManager.h"

namespace Marovia {

HalloweenModelManager::~HalloweenModelManager() = default;

}  // namespace Marovia
