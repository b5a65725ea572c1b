#pragma once
// The merge board panel's executor: centre layer, from the merge boards' synchronous templates.
// The back key never passes the board to the panels below; outside a tutorial it closes it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class BuildingMergeUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(BuildingMergeUIExecutor, "Marovia.BuildingMergeUIExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* SyncPath = "MaroviaCore/UIPanelsSync/BuildingMerge/{0}";
  BuildingMergeUIExecutor();
  ~BuildingMergeUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
