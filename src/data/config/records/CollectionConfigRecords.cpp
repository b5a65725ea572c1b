#include "data/config/records/CollectionConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

SYS_JSON_DEFINE(EventCollectionConfig)
SYS_JSON_DEFINE(PortCollectionConfig)
SYS_JSON_DEFINE(FindGoodsCollectionConfig)
SYS_JSON_DEFINE(IconcollectionprogressItem)

}  // namespace Marovia
