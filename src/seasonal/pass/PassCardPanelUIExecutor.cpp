/*
 * Gives the UI framework PassCardPanel as the panel type and turns the back key into an
 * InvokeHidePanel message sent to itself, so closing travels the message route.
 */
#include "seasonal/pass/PassCardPanelUIExecutor.h"

#include "framework/scope/Send.h"
#include "seasonal/pass/PassCardPanel.h"
#include "seasonal/pass/PassCardPanelMsg.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

PassCardPanelUIExecutor::~PassCardPanelUIExecutor() = default;
const sys::TypeInfo& PassCardPanelUIExecutor::PanelType() const { return sys::TypeOf<PassCardPanel>(); }

bool PassCardPanelUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, PassCardPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
