/*
 * Sets how the pass panel is loaded and which type it has, and turns the back key into a message
 * instead of touching the panel itself.
 */
#include "seasonal/pass/TimePassCardPanelUIExecutor.h"

#include "framework/scope/Send.h"
#include "seasonal/pass/TimePassCardPanel.h"
#include "seasonal/pass/TimePassCardPanelMsg.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

TimePassCardPanelUIExecutor::TimePassCardPanelUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncTimePassCardPath;
}
TimePassCardPanelUIExecutor::~TimePassCardPanelUIExecutor() = default;
const sys::TypeInfo& TimePassCardPanelUIExecutor::PanelType() const { return sys::TypeOf<TimePassCardPanel>(); }

// The back key closes the panel (its hide message is handled).
bool TimePassCardPanelUIExecutor::Escape() {
  // The result is true even when a tutorial holds the message back, so callers cannot read it as
  // "closing".
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, TimePassCardPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
