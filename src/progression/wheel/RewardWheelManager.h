#pragma once
// Daily lucky wheel.
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class RewardWheelManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(RewardWheelManager, "Marovia.RewardWheelManager", PendingExecutor, Vosk::IUpdate)
  ~RewardWheelManager() override;
 public:
  void Update(float) override {}
  // A wheel record of an earlier day starts the day again: today's date, no turns, no rewards
  // shown; then it is saved.
  virtual void RefreshTime();
  // The ship level has reached the first level whose row opens the wheel.
  bool IsArriveLimitLv() const;
  // No turn has been taken today: the free spin remains.
  bool IsNeedAutoPopUI() const;
  // Spins used today (the day's record starts again first when it is of an earlier day).
  int32_t TurnTimes();
};

}  // namespace Marovia
