#pragma once
// The executor of a building-merge panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class BuildingMergeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuildingMergeUIExecutor, "Marovia.BuildingMergeUIExecutor", PendingPanelExecutor)
  ~BuildingMergeUIExecutor() override;
};

}  // namespace Marovia
