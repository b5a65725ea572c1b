#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class HallowmasShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(HallowmasShopExecutor, "Marovia.HallowmasShopExecutor", PendingPanelExecutor)
  ~HallowmasShopExecutor() override;
};

}  // namespace Marovia
