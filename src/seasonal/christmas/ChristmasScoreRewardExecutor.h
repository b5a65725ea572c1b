#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ChristmasScoreRewardExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChristmasScoreRewardExecutor, "Marovia.ChristmasScoreRewardExecutor", PendingPanelExecutor)
  ~ChristmasScoreRewardExecutor() override;
};

}  // namespace Marovia
