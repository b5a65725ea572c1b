#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class OpenTreasurePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(OpenTreasurePanelExecutor, "Marovia.OpenTreasurePanelExecutor", PendingPanelExecutor)
  OpenTreasurePanelExecutor();
  ~OpenTreasurePanelExecutor() override;
};

}  // namespace Marovia
