/*
 * Sets where the no-advert pack panel's template is loaded from and turns the back key into a
 * HidePanel message.
 */
#include "store/offers/InterstitialGiftUIExecutor.h"

#include "framework/scope/Send.h"
#include "store/offers/InterstitialGiftPanelMsg.h"
#include "store/offers/SkinMergeGiftPanel.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

InterstitialGiftUIExecutor::InterstitialGiftUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
InterstitialGiftUIExecutor::~InterstitialGiftUIExecutor() = default;
const sys::TypeInfo& InterstitialGiftUIExecutor::PanelType() const { return sys::TypeOf<InterstitialGiftPanel>(); }

// The key doesn't hide anything itself: closing is left to the panel that receives HidePanel, and
// while a tutorial runs no message is sent.
bool InterstitialGiftUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Send(this, InterstitialGiftPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
