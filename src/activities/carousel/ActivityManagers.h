#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "game/scope/PendingServices.h"

namespace Marovia {

// Rotation of the limited-time activities.
class ActivityCarouselManager : public PendingExecutor {
  SYS_TYPE(ActivityCarouselManager, "Marovia.ActivityCarouselManager", PendingExecutor)
  ~ActivityCarouselManager() override;
};

// Activity entry buttons of the HUD.
class MainPanelManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(MainPanelManager, "Marovia.MainPanelManager", PendingExecutor, Vosk::IUpdate)
  ~MainPanelManager() override;
 public:
  void Update(float) override {}
};

// Leaderboard race simulation.
class LeaderboardSimulateManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(LeaderboardSimulateManager, "Marovia.LeaderboardSimulateManager", PendingExecutor, Vosk::IUpdate)
  ~LeaderboardSimulateManager() override;
 public:
  void Update(float) override {}
};

}  // namespace Marovia
