#include "data/config/records/PortConfigRecords.h"

#include "runtime/json/JsonConvert.h"

// JSON of the rows, compiled here once.
namespace Marovia {

SYS_JSON_DEFINE(PortInfo)
SYS_JSON_DEFINE(PortData)
SYS_JSON_DEFINE(PortInvertInfo)
SYS_JSON_DEFINE(PortInvestComfig)

}  // namespace Marovia
