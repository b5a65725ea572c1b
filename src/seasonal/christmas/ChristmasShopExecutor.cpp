#include "seasonal/christmas/ChristmasShopExecutor.h"

namespace Marovia {

ChristmasShopExecutor::~ChristmasShopExecutor() = default;

}  // namespace Marovia
