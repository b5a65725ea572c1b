#include "seasonal/pass/EdPassExpBuyPanelUIExecutor.h"

#include "seasonal/pass/EdPassBuyPanels.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

EdPassExpBuyPanelUIExecutor::EdPassExpBuyPanelUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncEdPassCardPath;
}
EdPassExpBuyPanelUIExecutor::~EdPassExpBuyPanelUIExecutor() = default;
const sys::TypeInfo& EdPassExpBuyPanelUIExecutor::PanelType() const { return sys::TypeOf<EdPassExpBuyPanel>(); }

bool EdPassExpBuyPanelUIExecutor::Escape() {
  // Message 0 reaches the panel, which ignores it: the panel stays open.
  if (!TutorialManager::Runs(ThisScope())) Invoke(0, {});
  return true;
}

}  // namespace Marovia
