#include "seasonal/halloween/HalloweenSaveData.h"

namespace Marovia {

SYS_JSON_DEFINE(HalloweenDayData)
SYS_JSON_DEFINE(HalloweenSaveData)

}  // namespace Marovia
