#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class SpecialSceneryExecutor : public PendingPanelExecutor {
  SYS_TYPE(SpecialSceneryExecutor, "Marovia.SpecialSceneryExecutor", PendingPanelExecutor)
  ~SpecialSceneryExecutor() override;
};

}  // namespace Marovia
