#pragma once
// The executor of a rating, settings, profile, questionnaire, feedback or tester panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ChinaFeedBackExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChinaFeedBackExecutor, "Marovia.ChinaFeedBackExecutor", PendingPanelExecutor)
  ~ChinaFeedBackExecutor() override;
};

}  // namespace Marovia
