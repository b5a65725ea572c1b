#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class MergeEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeEndUIExecutor, "Marovia.MergeEndUIExecutor", PendingPanelExecutor)
  ~MergeEndUIExecutor() override;
};

}  // namespace Marovia
