#pragma once
// Building merge boards.
#include <string>

#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

struct BuildingMergeInfo;

using Vosk::PendingExecutor;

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
