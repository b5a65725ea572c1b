#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class NewSpecialSceneryExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewSpecialSceneryExecutor, "Marovia.NewSpecialSceneryExecutor", PendingPanelExecutor)
  NewSpecialSceneryExecutor();
  ~NewSpecialSceneryExecutor() override;
};

}  // namespace Marovia
