#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class GuestPerformancePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(GuestPerformancePanelExecutor, "Marovia.GuestPerformancePanelExecutor", PendingPanelExecutor)
  ~GuestPerformancePanelExecutor() override;
};

}  // namespace Marovia
