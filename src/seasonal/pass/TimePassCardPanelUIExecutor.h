#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class TimePassCardPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(TimePassCardPanelUIExecutor, "Marovia.TimePassCardPanelUIExecutor", PendingPanelExecutor)
  ~TimePassCardPanelUIExecutor() override;
};

}  // namespace Marovia
