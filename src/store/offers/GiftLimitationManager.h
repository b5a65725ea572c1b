#pragma once
// Shop record.
// Availability windows of limited offers.
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class GiftLimitationManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(GiftLimitationManager, "Marovia.GiftLimitationManager", PendingExecutor, Vosk::IUpdate)
  ~GiftLimitationManager() override;
 public:
  void Update(float) override {}
};

}  // namespace Marovia
