#include "activities/panels/LeaderboardEndUIExecutor.h"

namespace Marovia {

LeaderboardEndUIExecutor::~LeaderboardEndUIExecutor() = default;

}  // namespace Marovia
