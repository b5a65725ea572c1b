/*
 * Sets how the feedback panel is instantiated and turns the back key into a message to it.
 */
#include "online/settings/ChinaFeedBackExecutor.h"

#include "framework/scope/Send.h"
#include "online/settings/ChinaFeedBackPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

ChinaFeedBackExecutor::ChinaFeedBackExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
ChinaFeedBackExecutor::~ChinaFeedBackExecutor() = default;
const sys::TypeInfo& ChinaFeedBackExecutor::PanelType() const { return sys::TypeOf<ChinaFeedBackPanel>(); }

bool ChinaFeedBackExecutor::Escape() {
  // The panel's Invoke answers this message with Close, the same path its close button takes.
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, ChinaFeedBackPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
