#pragma once
// The executor of a rating, settings, profile, questionnaire, feedback or tester panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class QuestionnaireUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(QuestionnaireUIExecutor, "Marovia.QuestionnaireUIExecutor", PendingPanelExecutor)
  ~QuestionnaireUIExecutor() override;
};

}  // namespace Marovia
