#pragma once
// Placeholders of the game scope: Executor of the tutorial panel.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class TutorialPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(TutorialPanelExecutor, "Marovia.TutorialPanelExecutor", PendingPanelExecutor)
  ~TutorialPanelExecutor() override;
};

}  // namespace Marovia
