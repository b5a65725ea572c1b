#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class FirstGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(FirstGiftExecutor, "Marovia.FirstGiftExecutor", PendingPanelExecutor)
  ~FirstGiftExecutor() override;
};

}  // namespace Marovia
