/*
 * Gives the manager's defaulted destructor its one out-of-line definition.
 */
#include "seasonal/HalloweenModelManager.h"

namespace Marovia {

HalloweenModelManager::~HalloweenModelManager() = default;

}  // namespace Marovia
