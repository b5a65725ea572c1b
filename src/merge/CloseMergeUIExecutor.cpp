/*
 * Gives the leave confirmation its template source, panel class and back key handling; it loads
 * from the same synchronous path as the board itself.
 */
#include "merge/CloseMergeUIExecutor.h"

#include "merge/BuildingMergeUIExecutor.h"
#include "merge/popups/CloseMergePanel.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

CloseMergeUIExecutor::CloseMergeUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = BuildingMergeUIExecutor::SyncPath;
}

CloseMergeUIExecutor::~CloseMergeUIExecutor() = default;

const sys::TypeInfo& CloseMergeUIExecutor::PanelType() const { return sys::TypeOf<CloseMergePanel>(); }

bool CloseMergeUIExecutor::Escape() {
  // A tutorial leaves the panel open, yet the key still counts as handled.
  if (!TutorialManager::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
