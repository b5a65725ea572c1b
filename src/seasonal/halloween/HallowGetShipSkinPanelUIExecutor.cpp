/*
 * Binds HallowGetShipSkinPanel to the Halloween template folder and hides it directly on the back
 * key, with no message to the panel; while a tutorial runs, the key is taken and the panel stays
 * up.
 */
#include "seasonal/halloween/HallowGetShipSkinPanelUIExecutor.h"

#include "seasonal/halloween/HalloweenPreviewPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

HallowGetShipSkinPanelUIExecutor::HallowGetShipSkinPanelUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncHalloweenPath;
}
HallowGetShipSkinPanelUIExecutor::~HallowGetShipSkinPanelUIExecutor() = default;
const sys::TypeInfo& HallowGetShipSkinPanelUIExecutor::PanelType() const { return sys::TypeOf<HallowGetShipSkinPanel>(); }

bool HallowGetShipSkinPanelUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Hide(true);
  return true;
}

}  // namespace Marovia
