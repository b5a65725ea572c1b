#pragma once
// The executor of a rating, settings, profile, questionnaire, feedback or tester panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class RatePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(RatePanelExecutor, "Marovia.RatePanelExecutor", PendingPanelExecutor)
  ~RatePanelExecutor() override;
};

}  // namespace Marovia
