#include "ui/hud/HudExecutors.h"

#include "runtime/core/Event.h"

namespace Marovia {

ClearAllDataExecutor::~ClearAllDataExecutor() = default;
CutSenceExecutor::~CutSenceExecutor() = default;

void CutSenceExecutor::Show(const sys::Args& args) {
  PendingPanelExecutor::Show(args);
  for (const std::any& a : args)
    if (const auto* action = std::any_cast<sys::Action<>>(&a); action && *action) (*action)();
}
EmptyUIExecutor::~EmptyUIExecutor() = default;
GPDownloadUIExecutor::~GPDownloadUIExecutor() = default;
GameQuitUIExecutor::~GameQuitUIExecutor() = default;
MaintainSmokePanelExecutor::~MaintainSmokePanelExecutor() = default;
MaroviaSkinUIExecutor::~MaroviaSkinUIExecutor() = default;
MergeAutoExecutor::~MergeAutoExecutor() = default;
NetworkErrorUIExecutor::~NetworkErrorUIExecutor() = default;
NetworkLoadingPanelExecutor::~NetworkLoadingPanelExecutor() = default;
RestartPanelExecutor::~RestartPanelExecutor() = default;
UnLockNewSystemPanelExecutor::~UnLockNewSystemPanelExecutor() = default;

}  // namespace Marovia
