#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class JigsawPuzzleEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleEndUIExecutor, "Marovia.JigsawPuzzleEndUIExecutor", PendingPanelExecutor)
  ~JigsawPuzzleEndUIExecutor() override;
};

}  // namespace Marovia
