#include "ui/hud/HudExecutors.h"

namespace Marovia {

ClearAllDataExecutor::~ClearAllDataExecutor() = default;
CutSenceExecutor::~CutSenceExecutor() = default;
EmptyUIExecutor::~EmptyUIExecutor() = default;
GPDownloadUIExecutor::~GPDownloadUIExecutor() = default;
GameQuitUIExecutor::~GameQuitUIExecutor() = default;
GetRewardUIExecutor::~GetRewardUIExecutor() = default;
MaintainSmokePanelExecutor::~MaintainSmokePanelExecutor() = default;
MaroviaSkinUIExecutor::~MaroviaSkinUIExecutor() = default;
MergeAutoExecutor::~MergeAutoExecutor() = default;
NetworkErrorUIExecutor::~NetworkErrorUIExecutor() = default;
NetworkLoadingPanelExecutor::~NetworkLoadingPanelExecutor() = default;
RestartPanelExecutor::~RestartPanelExecutor() = default;
UnLockNewSystemPanelExecutor::~UnLockNewSystemPanelExecutor() = default;

}  // namespace Marovia
