#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class MergeEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeEntryUIExecutor, "Marovia.MergeEntryUIExecutor", PendingPanelExecutor)
  ~MergeEntryUIExecutor() override;
};

}  // namespace Marovia
