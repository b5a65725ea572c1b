#include "seasonal/pass/TimePassCardModelManager.h"

namespace Marovia {

TimePassCardModelManager::~TimePassCardModelManager() = default;

}  // namespace Marovia
