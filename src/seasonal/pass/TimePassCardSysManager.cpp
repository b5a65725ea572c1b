#include "seasonal/pass/TimePassCardSysManager.h"

namespace Marovia {

TimePassCardSysManager::~TimePassCardSysManager() = default;

}  // namespace Marovia
