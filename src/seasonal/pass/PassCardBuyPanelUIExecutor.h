#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class PassCardBuyPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PassCardBuyPanelUIExecutor, "Marovia.PassCardBuyPanelUIExecutor", PendingPanelExecutor)
  ~PassCardBuyPanelUIExecutor() override;
};

}  // namespace Marovia
