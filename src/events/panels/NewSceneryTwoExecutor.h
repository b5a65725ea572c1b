#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class NewSceneryTwoExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewSceneryTwoExecutor, "Marovia.NewSceneryTwoExecutor", PendingPanelExecutor)
  NewSceneryTwoExecutor();
  ~NewSceneryTwoExecutor() override;
};

}  // namespace Marovia
