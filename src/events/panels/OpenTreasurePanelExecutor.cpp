/*
 * Ties the executor to OpenTreasurePanel and turns the back key into a message that the panel
 * handles like its close button.
 */
#include "events/panels/OpenTreasurePanelExecutor.h"

#include "events/panels/OpenTreasurePanel.h"
#include "framework/scope/Send.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

OpenTreasurePanelExecutor::OpenTreasurePanelExecutor() = default;
OpenTreasurePanelExecutor::~OpenTreasurePanelExecutor() = default;
const sys::TypeInfo& OpenTreasurePanelExecutor::PanelType() const { return sys::TypeOf<OpenTreasurePanel>(); }

bool OpenTreasurePanelExecutor::Escape() {
  // A box that is already opening ignores this message.
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, OpenTreasurePanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
