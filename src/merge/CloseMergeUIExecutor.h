#pragma once
// The executor of a building-merge panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class CloseMergeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(CloseMergeUIExecutor, "Marovia.CloseMergeUIExecutor", PendingPanelExecutor)
  ~CloseMergeUIExecutor() override;
};

}  // namespace Marovia
