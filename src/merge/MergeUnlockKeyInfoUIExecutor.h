#pragma once
// The executor of a building-merge panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class MergeUnlockKeyInfoUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeUnlockKeyInfoUIExecutor, "Marovia.MergeUnlockKeyInfoUIExecutor", PendingPanelExecutor)
  ~MergeUnlockKeyInfoUIExecutor() override;
};

}  // namespace Marovia
