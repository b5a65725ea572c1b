/*
 * Gives the activity rows their JSON code, one define per row type. Each define sits in the
 * namespace that declares its row, hence the three blocks, and pairs with the hooks in the header.
 * Rows nested in others, such as ActivityPropInfo in ActivityPropConfig, have their own define
 * too.
 */
#include "data/config/records/ActivityConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

SYS_JSON_DEFINE(ActivityEventsTime)
SYS_JSON_DEFINE(ActivityEventControl)
SYS_JSON_DEFINE(ActivityPropInfo)
SYS_JSON_DEFINE(ActivityPropConfig)
SYS_JSON_DEFINE(MergeEventConfig)
SYS_JSON_DEFINE(JigsawPuzzleEventInfo)
SYS_JSON_DEFINE(JigsawPuzzleEventConfig)
SYS_JSON_DEFINE(BoxReward)
SYS_JSON_DEFINE(OpenBoxReward)

}  // namespace Marovia

namespace MaroviaCommon {

SYS_JSON_DEFINE(LeaderboardRankConfig)

}  // namespace MaroviaCommon

namespace MaroviaActivity {

SYS_JSON_DEFINE(LeaderboardRankRewardInfo)
SYS_JSON_DEFINE(LeaderboardRankRewardConfig)
SYS_JSON_DEFINE(LeaderboardAIRange)
SYS_JSON_DEFINE(LeaderboardAIConfig)
SYS_JSON_DEFINE(LeaderboardAINameConfig)
SYS_JSON_DEFINE(LeaderboardAIProLimitConfig)
SYS_JSON_DEFINE(JigsawPuzzleCheckConfig)
SYS_JSON_DEFINE(JigsawPuzzleRewardConfig)

}  // namespace MaroviaActivity
