#include "data/config/records/GoodsConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

SYS_JSON_DEFINE(GoodsConfig)

}  // namespace Marovia
