#include "events/panels/NewSpecialSceneryExecutor.h"

namespace Marovia {

NewSpecialSceneryExecutor::NewSpecialSceneryExecutor() = default;
NewSpecialSceneryExecutor::~NewSpecialSceneryExecutor() = default;

}  // namespace Marovia
