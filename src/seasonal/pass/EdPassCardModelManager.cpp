#include "seasonal/pass/EdPassCardModelManager.h"

namespace Marovia {

EdPassCardModelManager::~EdPassCardModelManager() = default;

}  // namespace Marovia
