#include "data/config/records/PortConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

MAROVIA_ROW_JSON_DEFINE(PortInfo)
MAROVIA_ROW_JSON_DEFINE(PortData)
MAROVIA_ROW_JSON_DEFINE(PortInvertInfo)
MAROVIA_ROW_JSON_DEFINE(PortInvestComfig)

}  // namespace Marovia
