/*
 * Names LeaderboardPanel as the race executor's panel type, keeping the panel's header out of the
 * executor's own.
 */
#include "activities/leaderboard/LeaderboardUIExecutor.h"

#include "activities/leaderboard/LeaderboardPanel.h"

namespace Marovia {

LeaderboardUIExecutor::~LeaderboardUIExecutor() = default;
const sys::TypeInfo& LeaderboardUIExecutor::PanelType() const { return sys::TypeOf<LeaderboardPanel>(); }

}  // namespace Marovia
