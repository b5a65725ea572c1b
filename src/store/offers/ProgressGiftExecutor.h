#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ProgressGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(ProgressGiftExecutor, "Marovia.ProgressGiftExecutor", PendingPanelExecutor)
  ~ProgressGiftExecutor() override;
};

}  // namespace Marovia
