#pragma once
// The race's registrations in the activity scope, before the race screen exists: the panel's
// executor (no template yet, so a pending panel) and the race manager of the activity module.
#include "framework/scope/PendingExecutor.h"
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

class LeaderboardUIExecutor : public Vosk::PendingPanelExecutor {
  SYS_TYPE(LeaderboardUIExecutor, "Marovia.LeaderboardUIExecutor", Vosk::PendingPanelExecutor)
 public:
  ~LeaderboardUIExecutor() override;
};

class LeaderboardManager : public Vosk::PendingExecutor {
  SYS_TYPE(LeaderboardManager, "Marovia.LeaderboardManager", Vosk::PendingExecutor)
 public:
  ~LeaderboardManager() override;
};

}  // namespace Marovia
