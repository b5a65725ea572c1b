#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ChristmasShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasShopExecutor, "Marovia.ChristmasShopExecutor", PendingPanelExecutor)
  ~ChristmasShopExecutor() override;
};

}  // namespace Marovia
