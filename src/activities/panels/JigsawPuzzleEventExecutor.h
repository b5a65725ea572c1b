#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class JigsawPuzzleEventExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleEventExecutor, "Marovia.JigsawPuzzleEventExecutor", PendingPanelExecutor)
  ~JigsawPuzzleEventExecutor() override;
};

}  // namespace Marovia
