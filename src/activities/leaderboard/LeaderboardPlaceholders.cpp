/*
 * Gives both registration classes their out-of-line destructors, which do nothing extra.
 */
#include "activities/leaderboard/LeaderboardPlaceholders.h"

namespace Marovia {

LeaderboardUIExecutor::~LeaderboardUIExecutor() = default;
LeaderboardManager::~LeaderboardManager() = default;

}  // namespace Marovia
