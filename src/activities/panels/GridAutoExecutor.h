#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class GridAutoExecutor : public PendingPanelExecutor {
  SYS_TYPE(GridAutoExecutor, "Marovia.GridAutoExecutor", PendingPanelExecutor)
  ~GridAutoExecutor() override;
};

}  // namespace Marovia
