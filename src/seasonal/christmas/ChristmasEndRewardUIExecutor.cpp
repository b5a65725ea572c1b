#include "seasonal/christmas/ChristmasEndRewardUIExecutor.h"

namespace Marovia {

ChristmasEndRewardUIExecutor::~ChristmasEndRewardUIExecutor() = default;

}  // namespace Marovia
