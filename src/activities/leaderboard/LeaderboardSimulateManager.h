#pragma once
// Leaderboard race simulation.
#include <cstdint>
#include <functional>

#include "common/bignum/BigNum.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class LeaderboardSimulateManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(LeaderboardSimulateManager, "Marovia.LeaderboardSimulateManager", PendingExecutor, Vosk::IUpdate)
  LeaderboardSimulateManager();
  ~LeaderboardSimulateManager() override;
 public:
  void Update(float) override {}
  // While the race is open, the diamonds spent count toward it (the leaderboard record is saved).
  virtual void AddLeaderboardSpendDiamonds(int32_t diamond);
  // A watched rewarded video counts for the race while it runs; with no race running, nothing.
  virtual void AddLeaderboardAdCount();
  // While the race runs, the cash counts as earned; with no race running, nothing.
  virtual void AddLeaderboardEarnCash(BigNum cash);
  // Run when the player's race rank changes, before the new rank is stored (the race's HUD card).
  std::function<void()> onPlayerRankChanged;
};

}  // namespace Marovia
