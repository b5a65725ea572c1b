#pragma once
// The merge board's loading panel: message 0 [float] sets the bar and its percentage, message 1
// fills the bar and closes the panel for good. No panel is drawn yet, so the executor keeps the
// bar's value and whether it was closed.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class BuildingMergeLoadingExecutor : public PendingPanelExecutor {
  SYS_TYPE(BuildingMergeLoadingExecutor, "Marovia.BuildingMergeLoadingExecutor", PendingPanelExecutor)
 public:
  ~BuildingMergeLoadingExecutor() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  float Progress() const { return progress_; }
  int32_t Closes() const { return closes_; }

 private:
  float progress_ = 0.0f;
  int32_t closes_ = 0;
};

}  // namespace Marovia
