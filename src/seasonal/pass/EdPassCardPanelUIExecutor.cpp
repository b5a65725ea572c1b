#include "seasonal/pass/EdPassCardPanelUIExecutor.h"

#include "seasonal/pass/EdPassCardPanel.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

EdPassCardPanelUIExecutor::EdPassCardPanelUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncEdPassCardPath;
}
EdPassCardPanelUIExecutor::~EdPassCardPanelUIExecutor() = default;
const sys::TypeInfo& EdPassCardPanelUIExecutor::PanelType() const { return sys::TypeOf<EdPassCardPanel>(); }

// The panel answers no back-key message: the key is handled and the panel stays open.
bool EdPassCardPanelUIExecutor::Escape() { return true; }

}  // namespace Marovia
