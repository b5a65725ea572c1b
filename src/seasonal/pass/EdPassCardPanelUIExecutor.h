#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class EdPassCardPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EdPassCardPanelUIExecutor, "Marovia.EdPassCardPanelUIExecutor", PendingPanelExecutor)
  ~EdPassCardPanelUIExecutor() override;
};

}  // namespace Marovia
