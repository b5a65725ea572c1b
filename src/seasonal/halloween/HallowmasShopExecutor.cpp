#include "seasonal/halloween/HallowmasShopExecutor.h"

namespace Marovia {

HallowmasShopExecutor::~HallowmasShopExecutor() = default;

}  // namespace Marovia
