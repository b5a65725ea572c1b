#include "data/config/records/EventConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

SYS_JSON_DEFINE(EventControlDetail)
SYS_JSON_DEFINE(EventControlConfig)

}  // namespace Marovia
