#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class HalloweenPreviewUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(HalloweenPreviewUIExecutor, "Marovia.HalloweenPreviewUIExecutor", PendingPanelExecutor)
  ~HalloweenPreviewUIExecutor() override;
};

}  // namespace Marovia
