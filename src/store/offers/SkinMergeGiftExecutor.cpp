/*
 * Sets the load mode and path of the skin-merge panel and names the panel type to create. The back
 * key becomes a HidePanel message, so it closes the panel by the same path as its close button.
 */
#include "store/offers/SkinMergeGiftExecutor.h"

#include "framework/scope/Send.h"
#include "store/offers/SkinMergeGiftPanel.h"
#include "store/offers/SkinMergeGiftPanelMsg.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

SkinMergeGiftExecutor::SkinMergeGiftExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
SkinMergeGiftExecutor::~SkinMergeGiftExecutor() = default;
const sys::TypeInfo& SkinMergeGiftExecutor::PanelType() const { return sys::TypeOf<SkinMergeGiftPanel>(); }

bool SkinMergeGiftExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Send(this, SkinMergeGiftPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
