#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class EdPassVipCardBuyPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EdPassVipCardBuyPanelUIExecutor, "Marovia.EdPassVipCardBuyPanelUIExecutor", PendingPanelExecutor)
  ~EdPassVipCardBuyPanelUIExecutor() override;
};

}  // namespace Marovia
