#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class SailingStarGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(SailingStarGiftExecutor, "Marovia.SailingStarGiftExecutor", PendingPanelExecutor)
  ~SailingStarGiftExecutor() override;
};

}  // namespace Marovia
