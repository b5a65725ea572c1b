/*
 * Points the later-round unlock pop-up at the board's template path and its own panel class, which
 * shares a header with the first-round one.
 */
#include "merge/MergeUnlockKeyInfoUIExecutor.h"

#include "merge/BuildingMergeUIExecutor.h"
#include "merge/popups/MergeUnlockPanels.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

MergeUnlockKeyInfoUIExecutor::MergeUnlockKeyInfoUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = BuildingMergeUIExecutor::SyncPath;
}

MergeUnlockKeyInfoUIExecutor::~MergeUnlockKeyInfoUIExecutor() = default;

const sys::TypeInfo& MergeUnlockKeyInfoUIExecutor::PanelType() const { return sys::TypeOf<MergeUnlockKeyInfoPanel>(); }

bool MergeUnlockKeyInfoUIExecutor::Escape() {
  // While a tutorial runs the key is swallowed and the pop-up stays.
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
