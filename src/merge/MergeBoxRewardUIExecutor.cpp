/*
 * Ties the box pop-up's executor to its panel class and to the template path it shares with the
 * board, so changing BuildingMergeUIExecutor::SyncPath moves both.
 */
#include "merge/MergeBoxRewardUIExecutor.h"

#include "merge/BuildingMergeUIExecutor.h"
#include "merge/popups/MergeBoxRewardPanel.h"

namespace Marovia {

MergeBoxRewardUIExecutor::MergeBoxRewardUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = BuildingMergeUIExecutor::SyncPath;
}

MergeBoxRewardUIExecutor::~MergeBoxRewardUIExecutor() = default;

const sys::TypeInfo& MergeBoxRewardUIExecutor::PanelType() const { return sys::TypeOf<MergeBoxRewardPanel>(); }

}  // namespace Marovia
