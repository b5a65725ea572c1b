/*
 * Provides the JSON code of the seasonal event, lottery, contest and pass rows.
 */
#include "data/config/records/SeasonalConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

// Each struct with JSON hooks in the header has one matching line here, with element types listed
// ahead of the rows that hold them.
SYS_JSON_DEFINE(Articles)
SYS_JSON_DEFINE(Halloween2023Config)
SYS_JSON_DEFINE(GuestLotteryPrizeInfo)
SYS_JSON_DEFINE(GuestLotteryPrizeConfig)
SYS_JSON_DEFINE(ChristmasLeaderboardInfo)
SYS_JSON_DEFINE(ChristmasLeaderboardConfig)
SYS_JSON_DEFINE(ChristmasCampConfig)
SYS_JSON_DEFINE(HalloweenTimeRewardInfo)
SYS_JSON_DEFINE(HalloweenTimePassConfig)
SYS_JSON_DEFINE(RewardConfigInfo)
SYS_JSON_DEFINE(RewardConfigInfos)
SYS_JSON_DEFINE(EDPassCardConfig)
SYS_JSON_DEFINE(EDPassCardLvConfig)
SYS_JSON_DEFINE(PassSeasonInfo)
SYS_JSON_DEFINE(PassSeason)
SYS_JSON_DEFINE(TimePassCardRewardInfo)
SYS_JSON_DEFINE(TimePassConfig)

}  // namespace Marovia
