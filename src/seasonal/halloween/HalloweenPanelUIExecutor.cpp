/*
 * Sets how the pass panel is loaded and which panel type is built, and turns the back key into an
 * InvokeHidePanel message instead of hiding the panel here, so the closing is left to the
 * message's receiver.
 */
#include "seasonal/halloween/HalloweenPanelUIExecutor.h"

#include "framework/scope/Send.h"
#include "seasonal/halloween/HalloweenPanel.h"
#include "seasonal/halloween/HalloweenPanelMsg.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

HalloweenPanelUIExecutor::HalloweenPanelUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncHalloweenPath;
}
HalloweenPanelUIExecutor::~HalloweenPanelUIExecutor() = default;
const sys::TypeInfo& HalloweenPanelUIExecutor::PanelType() const { return sys::TypeOf<HalloweenPanel>(); }

bool HalloweenPanelUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, HalloweenPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
