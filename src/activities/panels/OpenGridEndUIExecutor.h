#pragma once
// The executor of a limited-time activity panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class OpenGridEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OpenGridEndUIExecutor, "Marovia.OpenGridEndUIExecutor", PendingPanelExecutor)
  ~OpenGridEndUIExecutor() override;
};

}  // namespace Marovia
