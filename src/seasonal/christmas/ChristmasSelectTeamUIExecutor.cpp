/*
 * Binds ChristmasSelectTeamPanel to its synchronous template folder and leaves the back key inert
 * while a tutorial runs, so a tutorial step cannot lose the panel it points at; otherwise the
 * panel is hidden at once.
 */
#include "seasonal/christmas/ChristmasSelectTeamUIExecutor.h"

#include "seasonal/christmas/ChristmasSelectTeamPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

ChristmasSelectTeamUIExecutor::ChristmasSelectTeamUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncChristmasPath;
}
ChristmasSelectTeamUIExecutor::~ChristmasSelectTeamUIExecutor() = default;
const sys::TypeInfo& ChristmasSelectTeamUIExecutor::PanelType() const { return sys::TypeOf<ChristmasSelectTeamPanel>(); }

bool ChristmasSelectTeamUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
