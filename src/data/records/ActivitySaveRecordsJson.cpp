// JSON hooks of the later records of ActivitySaveRecords.h, apart from the others so that neither
// source passes the compile budget.
#include "data/records/ActivitySaveRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(LeaderboardRangeInfo)
SYS_JSON_DEFINE(LeaderboardSaveData)
SYS_JSON_DEFINE(JigsawPuzzleSaveData)
SYS_JSON_DEFINE(PassCardGetStateSaveData)
SYS_JSON_DEFINE(PassCardSaveData)

}  // namespace Marovia
