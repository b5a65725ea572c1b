#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class PuzzleMatchEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchEndUIExecutor, "Marovia.PuzzleMatchEndUIExecutor", PendingPanelExecutor)
  ~PuzzleMatchEndUIExecutor() override;
};

}  // namespace Marovia
