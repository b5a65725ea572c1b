#include "seasonal/christmas/ChristmasScoreRewardExecutor.h"

namespace Marovia {

ChristmasScoreRewardExecutor::~ChristmasScoreRewardExecutor() = default;

}  // namespace Marovia
