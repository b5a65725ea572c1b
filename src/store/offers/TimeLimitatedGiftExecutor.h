#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class TimeLimitatedGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(TimeLimitatedGiftExecutor, "Marovia.TimeLimitatedGiftExecutor", PendingPanelExecutor)
  ~TimeLimitatedGiftExecutor() override;
};

}  // namespace Marovia
