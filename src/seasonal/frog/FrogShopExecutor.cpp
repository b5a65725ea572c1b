/*
 * Connects FrogShopPanel to its template folder and forwards the back key as InvokeHidePanel, so
 * that the panel closes itself through SlideOut; during a tutorial the key is taken but no message
 * goes out.
 */
#include "seasonal/frog/FrogShopExecutor.h"

#include "framework/scope/Send.h"
#include "seasonal/frog/FrogShopPanel.h"
#include "store/shop/SkinShopPanelMsg.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

FrogShopExecutor::FrogShopExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
FrogShopExecutor::~FrogShopExecutor() = default;
const sys::TypeInfo& FrogShopExecutor::PanelType() const { return sys::TypeOf<FrogShopPanel>(); }

bool FrogShopExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, FrogShopPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
