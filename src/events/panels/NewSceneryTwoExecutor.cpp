#include "events/panels/NewSceneryTwoExecutor.h"

namespace Marovia {

NewSceneryTwoExecutor::NewSceneryTwoExecutor() = default;
NewSceneryTwoExecutor::~NewSceneryTwoExecutor() = default;

}  // namespace Marovia
