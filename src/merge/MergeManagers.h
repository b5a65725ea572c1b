#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "framework/scope/LoopInterfaces.h"
#include <string>

#include "framework/scope/PendingExecutor.h"

namespace Marovia {

struct BuildingMergeInfo;

using Vosk::PendingExecutor;

// Building merge boards.
class BuildingMergeManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(BuildingMergeManager, "Marovia.BuildingMergeManager", PendingExecutor, Vosk::IUpdate)
  ~BuildingMergeManager() override;
 public:
  void Update(float) override {}
  // The open board's record; null while no board is open.
  const ::Marovia::BuildingMergeInfo* BuildingMergeInfo = nullptr;
  // Image name prefix of the open board's items.
  std::string pic_merge_item;
};

}  // namespace Marovia
