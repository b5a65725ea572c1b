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
  // True while the rotation reports the race open and its round runs (started, not expired).
  virtual bool CanAddLeaderboardPoints();
  // One more online minute while the race may gain points (the record is saved by the caller's
  // clock).
  virtual void AddLeaderboardOnlineTime();
  // The rival simulation is not built yet: checking the race's opening, settling the ranking,
  // starting a round and refreshing the rivals change nothing so far.
  virtual void CheckLeaderboardOpen() {}
  virtual void SimulateRanking(bool) {}
  virtual void LeaderboardStartNewRound() {}
  virtual void UpdateAIData() {}
  // Run when the player's race rank changes, before the new rank is stored (the race's HUD card).
  std::function<void()> onPlayerRankChanged;
};

}  // namespace Marovia
