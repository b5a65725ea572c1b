#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class PassCardPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PassCardPanelUIExecutor, "Marovia.PassCardPanelUIExecutor", PendingPanelExecutor)
  ~PassCardPanelUIExecutor() override;
};

}  // namespace Marovia
