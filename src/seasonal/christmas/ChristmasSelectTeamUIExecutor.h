#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ChristmasSelectTeamUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasSelectTeamUIExecutor, "Marovia.ChristmasSelectTeamUIExecutor", PendingPanelExecutor)
  ~ChristmasSelectTeamUIExecutor() override;
};

}  // namespace Marovia
