#include "data/config/records/SeasonalConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

MAROVIA_ROW_JSON_DEFINE(Articles)
MAROVIA_ROW_JSON_DEFINE(Halloween2023Config)
MAROVIA_ROW_JSON_DEFINE(GuestLotteryPrizeInfo)
MAROVIA_ROW_JSON_DEFINE(GuestLotteryPrizeConfig)
MAROVIA_ROW_JSON_DEFINE(ChristmasLeaderboardInfo)
MAROVIA_ROW_JSON_DEFINE(ChristmasLeaderboardConfig)
MAROVIA_ROW_JSON_DEFINE(ChristmasCampConfig)
MAROVIA_ROW_JSON_DEFINE(HalloweenTimeRewardInfo)
MAROVIA_ROW_JSON_DEFINE(HalloweenTimePassConfig)
MAROVIA_ROW_JSON_DEFINE(RewardConfigInfo)
MAROVIA_ROW_JSON_DEFINE(RewardConfigInfos)
MAROVIA_ROW_JSON_DEFINE(EDPassCardConfig)
MAROVIA_ROW_JSON_DEFINE(EDPassCardLvConfig)
MAROVIA_ROW_JSON_DEFINE(PassSeasonInfo)
MAROVIA_ROW_JSON_DEFINE(PassSeason)
MAROVIA_ROW_JSON_DEFINE(TimePassCardRewardInfo)
MAROVIA_ROW_JSON_DEFINE(TimePassConfig)

}  // namespace Marovia
