#include "ui/hud/HudExecutors.h"

#include "runtime/core/Event.h"

namespace Marovia {

ClearAllDataExecutor::~ClearAllDataExecutor() = default;
GPDownloadUIExecutor::~GPDownloadUIExecutor() = default;
GameQuitUIExecutor::~GameQuitUIExecutor() = default;
GetRewardUIExecutor::~GetRewardUIExecutor() = default;
MaintainSmokePanelExecutor::~MaintainSmokePanelExecutor() = default;
MaroviaSkinUIExecutor::~MaroviaSkinUIExecutor() = default;
MergeAutoExecutor::~MergeAutoExecutor() = default;
UnLockNewSystemPanelExecutor::~UnLockNewSystemPanelExecutor() = default;

}  // namespace Marovia
