/*
 * Names the panel type and routes the back key into the panel.
 */
#include "events/panels/NewSpecialSceneryExecutor.h"

#include "events/panels/NewSpecialSceneryPanel.h"
#include "framework/scope/Send.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

NewSpecialSceneryExecutor::NewSpecialSceneryExecutor() = default;
NewSpecialSceneryExecutor::~NewSpecialSceneryExecutor() = default;
const sys::TypeInfo& NewSpecialSceneryExecutor::PanelType() const { return sys::TypeOf<NewSpecialSceneryPanel>(); }

bool NewSpecialSceneryExecutor::Escape() {
  // A message instead of a direct Hide makes the key follow the close button's path, which also
  // ends the event.
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, NewSpecialSceneryPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
