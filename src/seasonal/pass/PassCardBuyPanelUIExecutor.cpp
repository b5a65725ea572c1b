/*
 * Names the panel type and turns the back key into a HidePanel message, so the pop-up closes
 * through its own animation; while a tutorial runs the key does nothing.
 */
#include "seasonal/pass/PassCardBuyPanelUIExecutor.h"

#include "framework/scope/Send.h"
#include "seasonal/pass/PassCardBuyPanel.h"
#include "seasonal/pass/PassCardBuyPanelMsg.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

PassCardBuyPanelUIExecutor::~PassCardBuyPanelUIExecutor() = default;
const sys::TypeInfo& PassCardBuyPanelUIExecutor::PanelType() const { return sys::TypeOf<PassCardBuyPanel>(); }

bool PassCardBuyPanelUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, PassCardBuyPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
