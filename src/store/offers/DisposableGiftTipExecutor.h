#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class DisposableGiftTipExecutor : public PendingPanelExecutor {
  SYS_TYPE(DisposableGiftTipExecutor, "Marovia.DisposableGiftTipExecutor", PendingPanelExecutor)
  ~DisposableGiftTipExecutor() override;
};

}  // namespace Marovia
