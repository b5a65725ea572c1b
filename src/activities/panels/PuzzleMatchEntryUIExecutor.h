#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class PuzzleMatchEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchEntryUIExecutor, "Marovia.PuzzleMatchEntryUIExecutor", PendingPanelExecutor)
  ~PuzzleMatchEntryUIExecutor() override;
};

}  // namespace Marovia
