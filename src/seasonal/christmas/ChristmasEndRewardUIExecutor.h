#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ChristmasEndRewardUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasEndRewardUIExecutor, "Marovia.ChristmasEndRewardUIExecutor", PendingPanelExecutor)
  ~ChristmasEndRewardUIExecutor() override;
};

}  // namespace Marovia
