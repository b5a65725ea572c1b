#pragma once
// The executor of the tutorial panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class TutorialPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(TutorialPanelExecutor, "Marovia.TutorialPanelExecutor", PendingPanelExecutor)
  ~TutorialPanelExecutor() override;
};

}  // namespace Marovia
