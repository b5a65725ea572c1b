#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class SavingGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(SavingGiftExecutor, "Marovia.SavingGiftExecutor", PendingPanelExecutor)
  ~SavingGiftExecutor() override;
};

}  // namespace Marovia
