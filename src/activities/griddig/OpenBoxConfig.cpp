#include "activities/griddig/OpenBoxConfig.h"

#include "runtime/json/JsonConvert.h"

namespace MaroviaActivity {

SYS_JSON_DEFINE(OpenBoxConfig)

}  // namespace MaroviaActivity
