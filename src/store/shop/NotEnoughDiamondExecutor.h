#pragma once
// The executor of the shop or a shortage pop-up, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class NotEnoughDiamondExecutor : public PendingPanelExecutor {
  SYS_TYPE(NotEnoughDiamondExecutor, "Marovia.NotEnoughDiamondExecutor", PendingPanelExecutor)
  NotEnoughDiamondExecutor();
  ~NotEnoughDiamondExecutor() override;
};

}  // namespace Marovia
