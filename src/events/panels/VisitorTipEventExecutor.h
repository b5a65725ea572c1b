#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class VisitorTipEventExecutor : public PendingPanelExecutor {
  SYS_TYPE(VisitorTipEventExecutor, "Marovia.VisitorTipEventExecutor", PendingPanelExecutor)
  VisitorTipEventExecutor();
  ~VisitorTipEventExecutor() override;
};

}  // namespace Marovia
