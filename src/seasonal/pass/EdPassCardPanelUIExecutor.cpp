#include "seasonal/pass/EdPassCardPanelUIExecutor.h"

#include "seasonal/pass/EdPassCardPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

EdPassCardPanelUIExecutor::EdPassCardPanelUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncEdPassCardPath;
}
EdPassCardPanelUIExecutor::~EdPassCardPanelUIExecutor() = default;
const sys::TypeInfo& EdPassCardPanelUIExecutor::PanelType() const { return sys::TypeOf<EdPassCardPanel>(); }

bool EdPassCardPanelUIExecutor::Escape() {
  // Message 0 reaches the panel, which ignores it: the panel stays open.
  if (!TutorialManager::Runs(ThisScope())) Invoke(0, {});
  return true;
}

}  // namespace Marovia
