#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

// Building merge boards.
class BuildingMergeManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(BuildingMergeManager, "Marovia.BuildingMergeManager", PendingExecutor, Vosk::IUpdate)
  ~BuildingMergeManager() override;
 public:
  void Update(float) override {}
};

}  // namespace Marovia
