#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class JigsawPuzzleRewardExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleRewardExecutor, "Marovia.JigsawPuzzleRewardExecutor", PendingPanelExecutor)
  ~JigsawPuzzleRewardExecutor() override;
};

}  // namespace Marovia
