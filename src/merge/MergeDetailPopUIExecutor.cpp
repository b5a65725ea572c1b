/*
 * Sets where the item chain pop-up loads from and which panel class it shows, and decides from the
 * common module's tutorial mode whether the back key may close it.
 */
#include "merge/MergeDetailPopUIExecutor.h"

#include "common/module/CommonModuleManager.h"
#include "framework/scope/ScopeService.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/popups/MergeDetailPopPanel.h"

namespace Marovia {

MergeDetailPopUIExecutor::MergeDetailPopUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = BuildingMergeUIExecutor::SyncPath;
}

MergeDetailPopUIExecutor::~MergeDetailPopUIExecutor() = default;

const sys::TypeInfo& MergeDetailPopUIExecutor::PanelType() const { return sys::TypeOf<MergeDetailPopPanel>(); }

bool MergeDetailPopUIExecutor::Escape() {
  auto* common = Vosk::Service<CommonModuleManager>(ThisScope());
  // A missing common module counts as no tutorial, so the pop-up still closes.
  if (common && common->CurTutMode() != MaroviaCommon::TutMode::None) return true;
  Hide(true, true);
  return false;
}

}  // namespace Marovia
