#pragma once
// Guest lottery.
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class GuestLotteryManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(GuestLotteryManager, "Marovia.GuestLotteryManager", PendingExecutor, Vosk::IUpdate)
  ~GuestLotteryManager() override;
 public:
  void Update(float) override {}
};

}  // namespace Marovia
