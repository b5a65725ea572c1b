#include "data/config/records/MissionConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

MAROVIA_ROW_JSON_DEFINE(MissionConfig)
MAROVIA_ROW_JSON_DEFINE(ChapteRewardInfo)
MAROVIA_ROW_JSON_DEFINE(ChapteRewardConfig)
MAROVIA_ROW_JSON_DEFINE(TaskDailyRewardConfig)

}  // namespace Marovia
