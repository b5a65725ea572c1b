/*
 * Places the JSON definitions of the A/B test records here.
 */
#include "data/abtest/ABTestRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(ABTestScheme)
SYS_JSON_DEFINE(ABTestInfo)
SYS_JSON_DEFINE(ABTestModel)

}  // namespace Marovia
