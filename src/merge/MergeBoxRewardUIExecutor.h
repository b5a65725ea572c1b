#pragma once
// The executor of a building-merge panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class MergeBoxRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeBoxRewardUIExecutor, "Marovia.MergeBoxRewardUIExecutor", PendingPanelExecutor)
  ~MergeBoxRewardUIExecutor() override;
};

}  // namespace Marovia
