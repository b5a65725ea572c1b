#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <cstdint>

#include "framework/scope/LoopInterfaces.h"
#include "game/scope/PendingServices.h"

namespace Marovia {

// Leaderboard race simulation.
class LeaderboardSimulateManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(LeaderboardSimulateManager, "Marovia.LeaderboardSimulateManager", PendingExecutor, Vosk::IUpdate)
  ~LeaderboardSimulateManager() override;
 public:
  void Update(float) override {}
  // While the race is open, the diamonds spent count toward it (the leaderboard record is saved).
  virtual void AddLeaderboardSpendDiamonds(int32_t diamond);
};

}  // namespace Marovia
