#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ExtraVisitorExecutor : public PendingPanelExecutor {
  SYS_TYPE(ExtraVisitorExecutor, "Marovia.ExtraVisitorExecutor", PendingPanelExecutor)
  ~ExtraVisitorExecutor() override;
};

}  // namespace Marovia
