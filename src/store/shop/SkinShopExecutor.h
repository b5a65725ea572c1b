#pragma once
// The executor of the shop or a shortage pop-up, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class SkinShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(SkinShopExecutor, "Marovia.SkinShopExecutor", PendingPanelExecutor)
  ~SkinShopExecutor() override;
};

}  // namespace Marovia
