#include "activities/panels/LeaderboardEntryUIExecutor.h"

namespace Marovia {

LeaderboardEntryUIExecutor::~LeaderboardEntryUIExecutor() = default;

}  // namespace Marovia
