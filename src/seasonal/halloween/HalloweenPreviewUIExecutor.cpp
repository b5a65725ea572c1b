/*
 * Supplies the load mode, path and panel type of the day preview, and answers the back key by
 * calling Hide directly, with no message to the panel in between.
 */
#include "seasonal/halloween/HalloweenPreviewUIExecutor.h"

#include "seasonal/halloween/HalloweenPreviewPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

HalloweenPreviewUIExecutor::HalloweenPreviewUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncHalloweenPath;
}
HalloweenPreviewUIExecutor::~HalloweenPreviewUIExecutor() = default;
const sys::TypeInfo& HalloweenPreviewUIExecutor::PanelType() const { return sys::TypeOf<HalloweenPreviewPanel>(); }

bool HalloweenPreviewUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Hide(true);
  return true;
}

}  // namespace Marovia
