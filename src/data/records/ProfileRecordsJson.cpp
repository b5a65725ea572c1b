// JSON hooks of the later records of ProfileRecords.h, apart from the others so that neither
// source passes the compile budget.
#include "data/records/ProfileRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(SettleSaveData)
SYS_JSON_DEFINE(MissionSaveData)
SYS_JSON_DEFINE(VisitorEventSaveData)
SYS_JSON_DEFINE(StatisticalSaveData)

}  // namespace Marovia
