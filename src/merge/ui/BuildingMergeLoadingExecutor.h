#pragma once
// The merge board's loading panel's executor: centre layer, from the synchronous panel templates.
// Closing every panel of its layer leaves it: only its own HidePanel message closes it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class BuildingMergeLoadingExecutor : public Vosk::UIExecutor {
  SYS_TYPE(BuildingMergeLoadingExecutor, "Marovia.BuildingMergeLoadingExecutor", Vosk::UIExecutor)
 public:
  BuildingMergeLoadingExecutor();
  ~BuildingMergeLoadingExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool IsClosePanel() const override { return false; }
};

}  // namespace Marovia
