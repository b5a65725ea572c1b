#include "ui/hud/MainPanel.h"

#include "engine/templates/TemplateRegistry.h"
#include "framework/scope/ILifeScope.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/ports/PortCollectionManager.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(MainPanel, "MainPanel");

MainPanel::~MainPanel() = default;

std::unique_ptr<engine::Component> MainPanel::Clone() const { return std::make_unique<MainPanel>(); }

void MainPanel::Show(const sys::Args& args) {
  Vosk::UIPanel::Show(args);
  if (firstShown_ || !ThisScope) return;
  firstShown_ = true;
  OfflineIAPManager::I().InitManager(ThisScope);
  if (auto* ports = ThisScope->Get<PortCollectionManager>(false)) ports->InitPortInfo();
}

}  // namespace Marovia
