/*
 * Sets how the aurora shop's panel is created and passes the back key on as a message. The closing
 * itself therefore happens in the panel's Invoke, which plays the slide-out before hiding.
 */
#include "store/shop/SkinShopExecutor.h"

#include "framework/scope/Send.h"
#include "store/shop/SkinShopPanel.h"
#include "store/shop/SkinShopPanelMsg.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

SkinShopExecutor::SkinShopExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
SkinShopExecutor::~SkinShopExecutor() = default;
const sys::TypeInfo& SkinShopExecutor::PanelType() const { return sys::TypeOf<SkinShopPanel>(); }

bool SkinShopExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, SkinShopPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
