#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class JigsawPuzzleEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleEntryUIExecutor, "Marovia.JigsawPuzzleEntryUIExecutor", PendingPanelExecutor)
  ~JigsawPuzzleEntryUIExecutor() override;
};

}  // namespace Marovia
