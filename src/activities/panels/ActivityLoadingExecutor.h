#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ActivityLoadingExecutor : public PendingPanelExecutor {
  SYS_TYPE(ActivityLoadingExecutor, "Marovia.ActivityLoadingExecutor", PendingPanelExecutor)
  ~ActivityLoadingExecutor() override;
};

}  // namespace Marovia
