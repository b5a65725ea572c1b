#pragma once
// The executor of a building-merge panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class MergeUnlockInfoUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeUnlockInfoUIExecutor, "Marovia.MergeUnlockInfoUIExecutor", PendingPanelExecutor)
  ~MergeUnlockInfoUIExecutor() override;
};

}  // namespace Marovia
