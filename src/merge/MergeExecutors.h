#pragma once
// Placeholders of the game scope: Executors of the building-merge panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "game/scope/PendingServices.h"

namespace Marovia {

class BuildingMergeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuildingMergeUIExecutor, "Marovia.BuildingMergeUIExecutor", PendingPanelExecutor)
};

class MergeDetailPopUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeDetailPopUIExecutor, "Marovia.MergeDetailPopUIExecutor", PendingPanelExecutor)
};

class BuildingMergeLoadingExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuildingMergeLoadingExecutor, "Marovia.BuildingMergeLoadingExecutor", PendingPanelExecutor)
};

class MergeNotEnoughExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeNotEnoughExecutor, "Marovia.MergeNotEnoughExecutor", PendingPanelExecutor)
};

class MergeBoxRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeBoxRewardUIExecutor, "Marovia.MergeBoxRewardUIExecutor", PendingPanelExecutor)
};

class MergeUnlockInfoUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeUnlockInfoUIExecutor, "Marovia.MergeUnlockInfoUIExecutor", PendingPanelExecutor)
};

class MergeUnlockKeyInfoUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeUnlockKeyInfoUIExecutor, "Marovia.MergeUnlockKeyInfoUIExecutor", PendingPanelExecutor)
};

class CloseMergeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(CloseMergeUIExecutor, "Marovia.CloseMergeUIExecutor", PendingPanelExecutor)
};

}  // namespace Marovia
