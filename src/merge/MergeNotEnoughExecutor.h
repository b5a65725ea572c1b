#pragma once
// The executor of a building-merge panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class MergeNotEnoughExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeNotEnoughExecutor, "Marovia.MergeNotEnoughExecutor", PendingPanelExecutor)
  ~MergeNotEnoughExecutor() override;
};

}  // namespace Marovia
