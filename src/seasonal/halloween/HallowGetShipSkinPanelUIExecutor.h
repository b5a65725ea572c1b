#pragma once
// The executor of a seasonal pass, shop or event panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class HallowGetShipSkinPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(HallowGetShipSkinPanelUIExecutor, "Marovia.HallowGetShipSkinPanelUIExecutor", PendingPanelExecutor)
  ~HallowGetShipSkinPanelUIExecutor() override;
};

}  // namespace Marovia
