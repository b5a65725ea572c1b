/*
 * Points the first-round unlock pop-up at the board's template path and its panel class, and lets
 * the tutorial manager decide whether the back key hides it.
 */
#include "merge/MergeUnlockInfoUIExecutor.h"

#include "merge/BuildingMergeUIExecutor.h"
#include "merge/popups/MergeUnlockPanels.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

MergeUnlockInfoUIExecutor::MergeUnlockInfoUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = BuildingMergeUIExecutor::SyncPath;
}

MergeUnlockInfoUIExecutor::~MergeUnlockInfoUIExecutor() = default;

const sys::TypeInfo& MergeUnlockInfoUIExecutor::PanelType() const { return sys::TypeOf<MergeUnlockInfoPanel>(); }

bool MergeUnlockInfoUIExecutor::Escape() {
  // Both outcomes end in true, so no other panel acts on the key.
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
