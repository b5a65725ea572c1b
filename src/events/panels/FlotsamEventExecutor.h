#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class FlotsamEventExecutor : public PendingPanelExecutor {
  SYS_TYPE(FlotsamEventExecutor, "Marovia.FlotsamEventExecutor", PendingPanelExecutor)
  ~FlotsamEventExecutor() override;
};

}  // namespace Marovia
