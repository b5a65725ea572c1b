#pragma once
// The executor of the shop or a shortage pop-up, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class RegainDiamondExecutor : public PendingPanelExecutor {
  SYS_TYPE(RegainDiamondExecutor, "Marovia.RegainDiamondExecutor", PendingPanelExecutor)
  ~RegainDiamondExecutor() override;
};

}  // namespace Marovia
