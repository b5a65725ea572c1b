#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class LeaderboardEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(LeaderboardEntryUIExecutor, "Marovia.LeaderboardEntryUIExecutor", PendingPanelExecutor)
  ~LeaderboardEntryUIExecutor() override;
};

}  // namespace Marovia
