#include "data/config/records/EventConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

MAROVIA_ROW_JSON_DEFINE(EventControlDetail)
MAROVIA_ROW_JSON_DEFINE(EventControlConfig)

}  // namespace Marovia
