#include "events/panels/SpecialSceneryExecutor.h"

namespace Marovia {

SpecialSceneryExecutor::~SpecialSceneryExecutor() = default;

}  // namespace Marovia
