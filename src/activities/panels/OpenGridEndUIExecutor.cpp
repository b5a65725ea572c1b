#include "activities/panels/OpenGridEndUIExecutor.h"

namespace Marovia {

OpenGridEndUIExecutor::~OpenGridEndUIExecutor() = default;

}  // namespace Marovia
