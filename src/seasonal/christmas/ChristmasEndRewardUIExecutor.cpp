/*
 * Has the end reward panel loaded synchronously from the Christmas addressable folder. The back
 * key is reported as handled in either case, but it hides the panel only while no tutorial runs in
 * this scope.
 */
#include "seasonal/christmas/ChristmasEndRewardUIExecutor.h"

#include "seasonal/christmas/ChristmasEndRewardPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

ChristmasEndRewardUIExecutor::ChristmasEndRewardUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncChristmasPath;
}
ChristmasEndRewardUIExecutor::~ChristmasEndRewardUIExecutor() = default;
const sys::TypeInfo& ChristmasEndRewardUIExecutor::PanelType() const { return sys::TypeOf<ChristmasEndRewardPanel>(); }

bool ChristmasEndRewardUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
