// JSON hooks of the later records of BuildingRecords.h, apart from the others so that neither
// source passes the compile budget.
#include "data/records/BuildingRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(BuildingListSaveData)
SYS_JSON_DEFINE(EmployeeSaveData)
SYS_JSON_DEFINE(BuildingEmployeeSaveData)

}  // namespace Marovia
