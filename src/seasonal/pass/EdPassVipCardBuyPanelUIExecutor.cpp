#include "seasonal/pass/EdPassVipCardBuyPanelUIExecutor.h"

#include "seasonal/pass/EdPassBuyPanels.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

EdPassVipCardBuyPanelUIExecutor::EdPassVipCardBuyPanelUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncEdPassCardPath;
}
EdPassVipCardBuyPanelUIExecutor::~EdPassVipCardBuyPanelUIExecutor() = default;
const sys::TypeInfo& EdPassVipCardBuyPanelUIExecutor::PanelType() const { return sys::TypeOf<EdPassVipCardBuyPanel>(); }

bool EdPassVipCardBuyPanelUIExecutor::Escape() {
  // Message 0 reaches the panel, which ignores it: the panel stays open.
  if (!TutorialManager::Runs(ThisScope())) Invoke(0, {});
  return true;
}

}  // namespace Marovia
