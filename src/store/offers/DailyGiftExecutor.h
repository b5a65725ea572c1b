#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class DailyGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(DailyGiftExecutor, "Marovia.DailyGiftExecutor", PendingPanelExecutor)
  ~DailyGiftExecutor() override;
};

}  // namespace Marovia
