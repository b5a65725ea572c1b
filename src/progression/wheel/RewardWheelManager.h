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
};

}  // namespace Marovia
