#include "data/config/records/CollectionConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

MAROVIA_ROW_JSON_DEFINE(EventCollectionConfig)
MAROVIA_ROW_JSON_DEFINE(PortCollectionConfig)
MAROVIA_ROW_JSON_DEFINE(FindGoodsCollectionConfig)
MAROVIA_ROW_JSON_DEFINE(IconcollectionprogressItem)

}  // namespace Marovia
