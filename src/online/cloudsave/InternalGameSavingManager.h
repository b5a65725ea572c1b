#pragma once
// Tester tool: named save snapshots.
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class InternalGameSavingManager : public PendingExecutor {
  SYS_TYPE(InternalGameSavingManager, "Marovia.InternalGameSavingManager", PendingExecutor)
  ~InternalGameSavingManager() override;
};

}  // namespace Marovia
