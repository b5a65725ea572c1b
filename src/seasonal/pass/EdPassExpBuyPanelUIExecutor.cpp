#include "seasonal/pass/EdPassExpBuyPanelUIExecutor.h"

#include "seasonal/pass/EdPassBuyPanels.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

EdPassExpBuyPanelUIExecutor::EdPassExpBuyPanelUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncEdPassCardPath;
}
EdPassExpBuyPanelUIExecutor::~EdPassExpBuyPanelUIExecutor() = default;
const sys::TypeInfo& EdPassExpBuyPanelUIExecutor::PanelType() const { return sys::TypeOf<EdPassExpBuyPanel>(); }

// The panel answers no back-key message: the key is handled and the panel stays open.
bool EdPassExpBuyPanelUIExecutor::Escape() { return true; }

}  // namespace Marovia
