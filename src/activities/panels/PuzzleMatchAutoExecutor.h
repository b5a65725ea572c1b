#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class PuzzleMatchAutoExecutor : public PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchAutoExecutor, "Marovia.PuzzleMatchAutoExecutor", PendingPanelExecutor)
  ~PuzzleMatchAutoExecutor() override;
};

}  // namespace Marovia
