/*
 * Loads the skin-pack shop from the general synchronous path, not the Halloween one, and forwards
 * the back key as InvokeHidePanel, which HallowmasShopPanel::Invoke answers by sliding the shop
 * out.
 */
#include "seasonal/halloween/HallowmasShopExecutor.h"

#include "framework/scope/Send.h"
#include "seasonal/halloween/HallowmasShopPanel.h"
#include "store/shop/SkinShopPanelMsg.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

HallowmasShopExecutor::HallowmasShopExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
HallowmasShopExecutor::~HallowmasShopExecutor() = default;
const sys::TypeInfo& HallowmasShopExecutor::PanelType() const { return sys::TypeOf<HallowmasShopPanel>(); }

bool HallowmasShopExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, HallowmasShopPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
