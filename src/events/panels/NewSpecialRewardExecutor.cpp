#include "events/panels/NewSpecialRewardExecutor.h"

namespace Marovia {

NewSpecialRewardExecutor::~NewSpecialRewardExecutor() = default;

}  // namespace Marovia
