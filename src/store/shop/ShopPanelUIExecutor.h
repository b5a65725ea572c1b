#pragma once
// The executor of the shop or a shortage pop-up, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ShopPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(ShopPanelUIExecutor, "Marovia.ShopPanelUIExecutor", PendingPanelExecutor)
  ~ShopPanelUIExecutor() override;
};

}  // namespace Marovia
