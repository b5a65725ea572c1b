#pragma once
// The bottle sort's registrations in the activity scope, before the bottle sort itself exists: the
// panel's and the reward pop-up's executors (no templates yet, so pending panels) and the rules
// manager.
#include "framework/scope/PendingExecutor.h"
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

class PuzzleMatchUIExecutor : public Vosk::PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchUIExecutor, "Marovia.PuzzleMatchUIExecutor", Vosk::PendingPanelExecutor)
 public:
  ~PuzzleMatchUIExecutor() override;
};

class PMRewardPopUIExecutor : public Vosk::PendingPanelExecutor {
  SYS_TYPE(PMRewardPopUIExecutor, "Marovia.PMRewardPopUIExecutor", Vosk::PendingPanelExecutor)
 public:
  ~PMRewardPopUIExecutor() override;
};

class PuzzleMatchManager : public Vosk::PendingExecutor {
  SYS_TYPE(PuzzleMatchManager, "Marovia.PuzzleMatchManager", Vosk::PendingExecutor)
 public:
  ~PuzzleMatchManager() override;
};

}  // namespace Marovia
