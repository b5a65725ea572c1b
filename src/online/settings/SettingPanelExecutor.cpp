/*
 * Loads the settings panel from the shared pop-up path and turns the back key into the
 * InvokeHidePanel message; Escape returns true even during a tutorial, so the key goes no further.
 */
#include "online/settings/SettingPanelExecutor.h"

#include "framework/scope/Send.h"
#include "online/settings/SettingPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

SettingPanelExecutor::SettingPanelExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
SettingPanelExecutor::~SettingPanelExecutor() = default;
const sys::TypeInfo& SettingPanelExecutor::PanelType() const { return sys::TypeOf<SettingPanel>(); }

bool SettingPanelExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, SettingPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
