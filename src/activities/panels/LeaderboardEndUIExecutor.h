#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class LeaderboardEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(LeaderboardEndUIExecutor, "Marovia.LeaderboardEndUIExecutor", PendingPanelExecutor)
  ~LeaderboardEndUIExecutor() override;
};

}  // namespace Marovia
