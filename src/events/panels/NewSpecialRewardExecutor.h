#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class NewSpecialRewardExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewSpecialRewardExecutor, "Marovia.NewSpecialRewardExecutor", PendingPanelExecutor)
  ~NewSpecialRewardExecutor() override;
};

}  // namespace Marovia
