#include "ui/hud/HudExecutors.h"

namespace Marovia {

ClearAllDataExecutor::~ClearAllDataExecutor() = default;
GetRewardUIExecutor::~GetRewardUIExecutor() = default;
MaintainSmokePanelExecutor::~MaintainSmokePanelExecutor() = default;
MaroviaSkinUIExecutor::~MaroviaSkinUIExecutor() = default;
MergeAutoExecutor::~MergeAutoExecutor() = default;
UnLockNewSystemPanelExecutor::~UnLockNewSystemPanelExecutor() = default;

}  // namespace Marovia
