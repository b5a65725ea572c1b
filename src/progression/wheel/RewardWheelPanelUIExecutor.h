#pragma once
// The executor of a panel of the missions, the collection book, the wheel, the sign-in or the lottery, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class RewardWheelPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(RewardWheelPanelUIExecutor, "Marovia.RewardWheelPanelUIExecutor", PendingPanelExecutor)
  ~RewardWheelPanelUIExecutor() override;
};

}  // namespace Marovia
