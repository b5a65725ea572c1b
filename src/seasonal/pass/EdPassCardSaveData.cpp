#include "seasonal/pass/EdPassCardSaveData.h"

namespace Marovia {

SYS_JSON_DEFINE(EDPassCardSaveData)

}  // namespace Marovia
