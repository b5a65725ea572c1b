#pragma once
// The executor of the shop or a shortage pop-up, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class NoneWaterAndElectricityExecutor : public PendingPanelExecutor {
  SYS_TYPE(NoneWaterAndElectricityExecutor, "Marovia.NoneWaterAndElectricityExecutor", PendingPanelExecutor)
  ~NoneWaterAndElectricityExecutor() override;
};

}  // namespace Marovia
