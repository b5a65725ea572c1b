#include "ui/hud/HudExecutors.h"

#include "runtime/core/Event.h"

namespace Marovia {

MaintainSmokePanelExecutor::~MaintainSmokePanelExecutor() = default;
MergeAutoExecutor::~MergeAutoExecutor() = default;

}  // namespace Marovia
