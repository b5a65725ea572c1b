#include "data/config/records/ActivityConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

MAROVIA_ROW_JSON_DEFINE(ActivityEventsTime)
MAROVIA_ROW_JSON_DEFINE(ActivityEventControl)
MAROVIA_ROW_JSON_DEFINE(ActivityPropInfo)
MAROVIA_ROW_JSON_DEFINE(ActivityPropConfig)
MAROVIA_ROW_JSON_DEFINE(MergeEventConfig)
MAROVIA_ROW_JSON_DEFINE(JigsawPuzzleEventInfo)
MAROVIA_ROW_JSON_DEFINE(JigsawPuzzleEventConfig)
MAROVIA_ROW_JSON_DEFINE(BoxReward)
MAROVIA_ROW_JSON_DEFINE(OpenBoxReward)

}  // namespace Marovia

namespace MaroviaCommon {

MAROVIA_ROW_JSON_DEFINE(LeaderboardRankConfig)

}  // namespace MaroviaCommon

namespace MaroviaActivity {

MAROVIA_ROW_JSON_DEFINE(LeaderboardRankRewardInfo)
MAROVIA_ROW_JSON_DEFINE(LeaderboardRankRewardConfig)
MAROVIA_ROW_JSON_DEFINE(LeaderboardAIRange)
MAROVIA_ROW_JSON_DEFINE(LeaderboardAIConfig)
MAROVIA_ROW_JSON_DEFINE(LeaderboardAINameConfig)
MAROVIA_ROW_JSON_DEFINE(LeaderboardAIProLimitConfig)
MAROVIA_ROW_JSON_DEFINE(JigsawPuzzleCheckConfig)
MAROVIA_ROW_JSON_DEFINE(JigsawPuzzleRewardConfig)

}  // namespace MaroviaActivity
