#pragma once
// The executor of the shop or a shortage pop-up, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class AllNotEnoughUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(AllNotEnoughUIExecutor, "Marovia.AllNotEnoughUIExecutor", PendingPanelExecutor)
  AllNotEnoughUIExecutor();
  ~AllNotEnoughUIExecutor() override;
};

}  // namespace Marovia
