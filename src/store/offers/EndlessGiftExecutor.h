#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class EndlessGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(EndlessGiftExecutor, "Marovia.EndlessGiftExecutor", PendingPanelExecutor)
  ~EndlessGiftExecutor() override;
};

}  // namespace Marovia
