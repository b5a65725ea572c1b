#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class EdPassExpBuyPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EdPassExpBuyPanelUIExecutor, "Marovia.EdPassExpBuyPanelUIExecutor", PendingPanelExecutor)
  ~EdPassExpBuyPanelUIExecutor() override;
};

}  // namespace Marovia
