#include "data/config/records/MissionConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

SYS_JSON_DEFINE(MissionConfig)
SYS_JSON_DEFINE(ChapteRewardInfo)
SYS_JSON_DEFINE(ChapteRewardConfig)
SYS_JSON_DEFINE(TaskDailyRewardConfig)

}  // namespace Marovia
