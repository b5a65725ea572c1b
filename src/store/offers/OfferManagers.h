#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

// Shop record.
// Availability windows of limited offers.
class GiftLimitationManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(GiftLimitationManager, "Marovia.GiftLimitationManager", PendingExecutor, Vosk::IUpdate)
  ~GiftLimitationManager() override;
 public:
  void Update(float) override {}
};

}  // namespace Marovia
