#pragma once
// The executor of the shop or a shortage pop-up, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class OilTankNotEnoughExecutor : public PendingPanelExecutor {
  SYS_TYPE(OilTankNotEnoughExecutor, "Marovia.OilTankNotEnoughExecutor", PendingPanelExecutor)
  ~OilTankNotEnoughExecutor() override;
};

}  // namespace Marovia
