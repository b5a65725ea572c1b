#include "activities/panels/OpenGridEntryUIExecutor.h"

namespace Marovia {

OpenGridEntryUIExecutor::~OpenGridEntryUIExecutor() = default;

}  // namespace Marovia
