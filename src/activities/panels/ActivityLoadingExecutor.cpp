#include "activities/panels/ActivityLoadingExecutor.h"

namespace Marovia {

ActivityLoadingExecutor::~ActivityLoadingExecutor() = default;

}  // namespace Marovia
