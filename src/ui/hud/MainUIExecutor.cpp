#include "ui/hud/MainUIExecutor.h"

#include "data/services/ITutorialGuide.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/common/GameQuitUIExecutor.h"
#include "ui/hud/common/RestartPanelExecutor.h"

namespace Marovia {

MainUIExecutor::MainUIExecutor() = default;
MainUIExecutor::~MainUIExecutor() = default;

const sys::TypeInfo& MainUIExecutor::PanelType() const { return sys::TypeOf<MainPanel>(); }

bool MainUIExecutor::Escape() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return true;
  auto* tutorial = ITutorialGuide::In(scope, false);
  auto* quit = scope->Get<GameQuitUIExecutor>(false);
  if ((ITutorialGuide::Runs(tutorial)) || (quit && quit->GetPanel())) return true;
  auto* restart = scope->Get<RestartPanelExecutor>(false);
  if ((!restart || !restart->GetPanel()) && quit) quit->Show({});
  return true;
}

}  // namespace Marovia
