/*
 * Defines the destructors of two pending executors, and nothing else.
 */
#include "activities/griddig/OpenGridPlaceholders.h"

namespace Marovia {

OpenGridActivityExecutor::~OpenGridActivityExecutor() = default;
OpenGridManager::~OpenGridManager() = default;

}  // namespace Marovia
