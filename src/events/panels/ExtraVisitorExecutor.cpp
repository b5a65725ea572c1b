/*
 * Supplies the panel type and turns the back key into an InvokeHidePanel message, so the panel's
 * own Close path, with its leave callback, runs.
 */
#include "events/panels/ExtraVisitorExecutor.h"

#include "events/panels/ExtraVisitorPanel.h"
#include "framework/scope/Send.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

ExtraVisitorExecutor::~ExtraVisitorExecutor() = default;
const sys::TypeInfo& ExtraVisitorExecutor::PanelType() const { return sys::TypeOf<ExtraVisitorPanel>(); }

bool ExtraVisitorExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, ExtraVisitorPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
