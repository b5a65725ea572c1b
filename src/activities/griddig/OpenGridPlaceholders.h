#pragma once
// The grid dig's registrations in the activity scope, before the grid dig itself exists: the board
// panel's executor (no template yet, so a pending panel) and the rules manager.
#include "framework/scope/PendingExecutor.h"
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

class OpenGridActivityExecutor : public Vosk::PendingPanelExecutor {
  SYS_TYPE(OpenGridActivityExecutor, "Marovia.OpenGridActivityExecutor", Vosk::PendingPanelExecutor)
 public:
  ~OpenGridActivityExecutor() override;
};

class OpenGridManager : public Vosk::PendingExecutor {
  SYS_TYPE(OpenGridManager, "Marovia.OpenGridManager", Vosk::PendingExecutor)
 public:
  ~OpenGridManager() override;
};

}  // namespace Marovia
