/*
 * Declares empty executors for the merge panels, so that code asking the scope for one of them by
 * type has an object to find. Their behaviour comes from PendingPanelExecutor alone, and what
 * separates them is the type identity that SYS_TYPE gives. The destructors are only declared here;
 * their bodies are in the matching source file.
 */
#pragma once
// Placeholders of the game scope: Executors of the building-merge panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class BuildingMergeUIExecutor : public PendingPanelExecutor {
  // The type and its name string must stay distinct from the other classes', as nothing else tells
  // these executors apart.
  SYS_TYPE(BuildingMergeUIExecutor, "Marovia.BuildingMergeUIExecutor", PendingPanelExecutor)
  ~BuildingMergeUIExecutor() override;
};

class MergeDetailPopUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeDetailPopUIExecutor, "Marovia.MergeDetailPopUIExecutor", PendingPanelExecutor)
  ~MergeDetailPopUIExecutor() override;
};

class MergeNotEnoughExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeNotEnoughExecutor, "Marovia.MergeNotEnoughExecutor", PendingPanelExecutor)
  ~MergeNotEnoughExecutor() override;
};

class MergeBoxRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeBoxRewardUIExecutor, "Marovia.MergeBoxRewardUIExecutor", PendingPanelExecutor)
  ~MergeBoxRewardUIExecutor() override;
};

class MergeUnlockInfoUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeUnlockInfoUIExecutor, "Marovia.MergeUnlockInfoUIExecutor", PendingPanelExecutor)
  ~MergeUnlockInfoUIExecutor() override;
};

class MergeUnlockKeyInfoUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeUnlockKeyInfoUIExecutor, "Marovia.MergeUnlockKeyInfoUIExecutor", PendingPanelExecutor)
  ~MergeUnlockKeyInfoUIExecutor() override;
};

class CloseMergeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(CloseMergeUIExecutor, "Marovia.CloseMergeUIExecutor", PendingPanelExecutor)
  ~CloseMergeUIExecutor() override;
};

}  // namespace Marovia
