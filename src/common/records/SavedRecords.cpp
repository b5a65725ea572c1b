/*
 * Defines the JSON support for the small saved records, whose fields are declared in the header.
 */
#include "common/records/SavedRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(StoreRecordData)
SYS_JSON_DEFINE(TrackSaveData)
SYS_JSON_DEFINE(OnlineInterCtrlInfo)
SYS_JSON_DEFINE(OnlineADCtrlInfo)
SYS_JSON_DEFINE(ModifierInfo)
SYS_JSON_DEFINE(RestoreSaveData)

}  // namespace Marovia
