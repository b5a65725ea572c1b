#include "seasonal/halloween/HalloweenPanelUIExecutor.h"

namespace Marovia {

HalloweenPanelUIExecutor::~HalloweenPanelUIExecutor() = default;

}  // namespace Marovia
