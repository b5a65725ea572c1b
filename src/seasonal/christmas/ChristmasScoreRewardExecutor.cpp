/*
 * Ties the score panel's type to its loading mode and folder. Escape returns true even during a
 * tutorial, when it hides nothing, so the key press is not passed on as unhandled.
 */
#include "seasonal/christmas/ChristmasScoreRewardExecutor.h"

#include "seasonal/christmas/ChristmasScoreRewardPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

ChristmasScoreRewardExecutor::ChristmasScoreRewardExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncChristmasPath;
}
ChristmasScoreRewardExecutor::~ChristmasScoreRewardExecutor() = default;
const sys::TypeInfo& ChristmasScoreRewardExecutor::PanelType() const { return sys::TypeOf<ChristmasScoreRewardPanel>(); }

bool ChristmasScoreRewardExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
