#pragma once
// Two-team Christmas contest.
#include <string>

#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class ChristmasActivityManager : public PendingExecutor {
  SYS_TYPE(ChristmasActivityManager, "Marovia.ChristmasActivityManager", PendingExecutor)
  ~ChristmasActivityManager() override;
 public:
  // The icon name of the player's contest team; none before a team is chosen.
  std::string GetChristmasIcon() const { return {}; }
  // The HUD's contest entry shows; not before the contest exists.
  virtual bool ShowEntry() const { return false; }
};

}  // namespace Marovia
