#include "data/config/records/GoodsConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

MAROVIA_ROW_JSON_DEFINE(GoodsConfig)

}  // namespace Marovia
