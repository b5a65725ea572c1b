#include "seasonal/pass/EdPassVipCardBuyPanelUIExecutor.h"

#include "seasonal/pass/EdPassBuyPanels.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

EdPassVipCardBuyPanelUIExecutor::EdPassVipCardBuyPanelUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncEdPassCardPath;
}
EdPassVipCardBuyPanelUIExecutor::~EdPassVipCardBuyPanelUIExecutor() = default;
const sys::TypeInfo& EdPassVipCardBuyPanelUIExecutor::PanelType() const { return sys::TypeOf<EdPassVipCardBuyPanel>(); }

// The panel answers no back-key message: the key is handled and the panel stays open.
bool EdPassVipCardBuyPanelUIExecutor::Escape() { return true; }

}  // namespace Marovia
