/*
 * Connects the energy shortage pop-up to its panel class; unlike the board's other pop-ups it
 * takes its template path from UICommon, not from BuildingMergeUIExecutor.
 */
#include "merge/MergeNotEnoughExecutor.h"

#include "merge/popups/MergeNotEnoughPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

MergeNotEnoughExecutor::MergeNotEnoughExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}

MergeNotEnoughExecutor::~MergeNotEnoughExecutor() = default;

const sys::TypeInfo& MergeNotEnoughExecutor::PanelType() const { return sys::TypeOf<MergeNotEnoughPanel>(); }

bool MergeNotEnoughExecutor::Escape() {
  // The key is used up even when a tutorial keeps the pop-up open.
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
