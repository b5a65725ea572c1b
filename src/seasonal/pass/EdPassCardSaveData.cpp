/*
 * Defines the JSON hooks that the pass record's header declares.
 */
#include "seasonal/pass/EdPassCardSaveData.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(EDPassCardSaveData)

}  // namespace Marovia
