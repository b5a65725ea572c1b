#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class FrogShopExecutor : public PendingPanelExecutor {
  SYS_TYPE(FrogShopExecutor, "Marovia.FrogShopExecutor", PendingPanelExecutor)
  ~FrogShopExecutor() override;
};

}  // namespace Marovia
