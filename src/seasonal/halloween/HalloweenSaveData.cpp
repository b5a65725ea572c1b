/*
 * Defines the JSON support that the two record structs declare.
 */
#include "seasonal/halloween/HalloweenSaveData.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(HalloweenDayData)
SYS_JSON_DEFINE(HalloweenSaveData)

}  // namespace Marovia
