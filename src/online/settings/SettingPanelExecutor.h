#pragma once
// The executor of a rating, settings, profile, questionnaire, feedback or tester panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class SettingPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(SettingPanelExecutor, "Marovia.SettingPanelExecutor", PendingPanelExecutor)
  ~SettingPanelExecutor() override;
};

}  // namespace Marovia
