#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class HalloweenPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(HalloweenPanelUIExecutor, "Marovia.HalloweenPanelUIExecutor", PendingPanelExecutor)
  ~HalloweenPanelUIExecutor() override;
};

}  // namespace Marovia
