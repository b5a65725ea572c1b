#pragma once
// The executor of a building-merge panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class MergeDetailPopUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeDetailPopUIExecutor, "Marovia.MergeDetailPopUIExecutor", PendingPanelExecutor)
  ~MergeDetailPopUIExecutor() override;
};

}  // namespace Marovia
