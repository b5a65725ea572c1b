#pragma once
// Placeholders of the game scope: Executors of the building and staff panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class BuySpeedUpUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuySpeedUpUIExecutor, "Marovia.BuySpeedUpUIExecutor", PendingPanelExecutor)
  ~BuySpeedUpUIExecutor() override;
};

class FloorUnlockHintUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FloorUnlockHintUIExecutor, "Marovia.FloorUnlockHintUIExecutor", PendingPanelExecutor)
  ~FloorUnlockHintUIExecutor() override;
};

class FloorBuildDetailsUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FloorBuildDetailsUIExecutor, "Marovia.FloorBuildDetailsUIExecutor", PendingPanelExecutor)
  ~FloorBuildDetailsUIExecutor() override;
};

class FloorUnlockNewUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FloorUnlockNewUIExecutor, "Marovia.FloorUnlockNewUIExecutor", PendingPanelExecutor)
  ~FloorUnlockNewUIExecutor() override;
};

}  // namespace Marovia
