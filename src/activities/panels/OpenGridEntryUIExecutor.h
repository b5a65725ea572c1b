#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class OpenGridEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OpenGridEntryUIExecutor, "Marovia.OpenGridEntryUIExecutor", PendingPanelExecutor)
  ~OpenGridEntryUIExecutor() override;
};

}  // namespace Marovia
