#include "ui/hud/MainUIExecutor.h"

#include "data/services/ITutorialGuide.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/GameObject.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UISystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/common/GameQuitUIExecutor.h"
#include "ui/hud/common/RestartPanelExecutor.h"

namespace Marovia {

MainUIExecutor::MainUIExecutor() = default;
MainUIExecutor::~MainUIExecutor() = default;

const sys::TypeInfo& MainUIExecutor::PanelType() const { return sys::TypeOf<MainPanel>(); }

Vosk::UIExecutor* MainPanelIn(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<MainUIExecutor>(scope, findInParent);
}

namespace {

// A pop-up of the game (the top and pop layers) that is on screen; the effects that are never
// closed (reward flights) are not pop-ups a player closes.
bool PopUpOnScreen(Vosk::ILifeScope* scope) {
  auto* ui = scope->Get<Vosk::UISystem>(true);
  const Vosk::ExecutorShownMap* all = ui ? ui->GetAllUIExecutorByLifetime(scope) : nullptr;
  if (!all) return false;
  for (const auto& [weak, shown] : *all) {
    (void)shown;
    auto executor = weak.lock();
    if (!executor || !executor->IsClosePanel()) continue;
    if (executor->UILayer() != Vosk::EUILayer::top && executor->UILayer() != Vosk::EUILayer::pop) continue;
    Vosk::UIPanel* panel = executor->GetPanel();
    if (panel && panel->gameObject()->activeInHierarchy()) return true;
  }
  return false;
}

}  // namespace

bool MainUIExecutor::Escape() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return true;
  auto* tutorial = ITutorialGuide::In(scope, false);
  auto* quit = scope->Get<GameQuitUIExecutor>(false);
  if ((ITutorialGuide::Runs(tutorial)) || (quit && quit->GetPanel())) return true;
  // A pop-up on screen that declined the key (and so left the shown panels): the key ends with it,
  // no quit dialog over it.
  if (AutoPopLayerManger::I().IsPopingPanel() || PopUpOnScreen(scope)) return true;
  auto* restart = scope->Get<RestartPanelExecutor>(false);
  if ((!restart || !restart->GetPanel()) && quit) quit->Show({});
  return true;
}

}  // namespace Marovia
