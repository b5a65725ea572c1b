#include "seasonal/christmas/ChristmasActivityManager.h"

namespace Marovia {

ChristmasActivityManager::~ChristmasActivityManager() = default;

}  // namespace Marovia
