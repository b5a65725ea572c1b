/*
 * Ties the mission panel to the UI system: supplies its type and load path, and turns the back key
 * into a hide request.
 */
#include "progression/missions/MissionUIExecutor.h"

#include "framework/ui/UISystem.h"
#include "progression/missions/MissionPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

MissionUIExecutor::MissionUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
MissionUIExecutor::~MissionUIExecutor() = default;

const sys::TypeInfo& MissionUIExecutor::PanelType() const { return sys::TypeOf<MissionPanel>(); }

bool MissionUIExecutor::Escape() {
  // If the current panel is not a MissionPanel, nothing is hidden.
  if (!TutorialManager::Runs(ThisScope()))
    if (auto* panel = dynamic_cast<MissionPanel*>(GetPanel())) panel->HideAction(nullptr);
  return true;
}

}  // namespace Marovia
