#include "ui/hud/HudExecutors.h"

namespace Marovia {

GetRewardUIExecutor::~GetRewardUIExecutor() = default;
MaintainSmokePanelExecutor::~MaintainSmokePanelExecutor() = default;
MaroviaSkinUIExecutor::~MaroviaSkinUIExecutor() = default;
MergeAutoExecutor::~MergeAutoExecutor() = default;
UnLockNewSystemPanelExecutor::~UnLockNewSystemPanelExecutor() = default;

}  // namespace Marovia
