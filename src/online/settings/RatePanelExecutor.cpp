/*
 * Ties RatePanel to the shared synchronous template path and turns the back key into the panel's
 * cancel message.
 */
#include "online/settings/RatePanelExecutor.h"

#include "framework/scope/Send.h"
#include "online/settings/RatePanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

RatePanelExecutor::RatePanelExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
RatePanelExecutor::~RatePanelExecutor() = default;
const sys::TypeInfo& RatePanelExecutor::PanelType() const { return sys::TypeOf<RatePanel>(); }

// During a tutorial the rating stays open: the key is reported as handled but no message goes out.
bool RatePanelExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, RatePanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
