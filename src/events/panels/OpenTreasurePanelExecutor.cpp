#include "events/panels/OpenTreasurePanelExecutor.h"

namespace Marovia {

OpenTreasurePanelExecutor::OpenTreasurePanelExecutor() = default;
OpenTreasurePanelExecutor::~OpenTreasurePanelExecutor() = default;

}  // namespace Marovia
