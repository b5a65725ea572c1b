/*
 * Ties ChristmasShopPanel to its template folder and turns the back key into an InvokeHidePanel
 * message, which the panel's own Invoke answers with a slide-out instead of being hidden from
 * here.
 */
#include "seasonal/christmas/ChristmasShopExecutor.h"

#include "framework/scope/Send.h"
#include "seasonal/christmas/ChristmasShopPanel.h"
#include "store/shop/SkinShopPanelMsg.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

ChristmasShopExecutor::ChristmasShopExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
ChristmasShopExecutor::~ChristmasShopExecutor() = default;
const sys::TypeInfo& ChristmasShopExecutor::PanelType() const { return sys::TypeOf<ChristmasShopPanel>(); }

bool ChristmasShopExecutor::Escape() {
  // A running tutorial swallows the key and sends nothing.
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, ChristmasShopPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
