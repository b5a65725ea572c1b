#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "game/scope/PendingServices.h"

namespace Marovia {

// Tutorials.
class TutorialManager : public PendingExecutor {
  SYS_TYPE(TutorialManager, "Marovia.TutorialManager", PendingExecutor)
  ~TutorialManager() override;
};

}  // namespace Marovia
