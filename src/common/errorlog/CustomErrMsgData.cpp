/*
 * Supplies the JSON definitions for the error log's three record types.
 */
#include "common/errorlog/CustomErrMsgData.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(CustomErrMsgDetail)
SYS_JSON_DEFINE(CustomErrMsgInfo)
SYS_JSON_DEFINE(CustomErrMsgData)

}  // namespace Marovia
