#pragma once
// Placeholders of the game scope: Executors of the rating, settings, profile, questionnaire, feedback and tester panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include <memory>

#include "common/records/SavedRecords.h"
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class RatePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(RatePanelExecutor, "Marovia.RatePanelExecutor", PendingPanelExecutor)
  ~RatePanelExecutor() override;
};

class SettingPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(SettingPanelExecutor, "Marovia.SettingPanelExecutor", PendingPanelExecutor)
  ~SettingPanelExecutor() override;
};

class PersonalInfoExecutor : public PendingPanelExecutor {
  SYS_TYPE(PersonalInfoExecutor, "Marovia.PersonalInfoExecutor", PendingPanelExecutor)
  ~PersonalInfoExecutor() override;
};

class QuestionnaireUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(QuestionnaireUIExecutor, "Marovia.QuestionnaireUIExecutor", PendingPanelExecutor)
  ~QuestionnaireUIExecutor() override;
};

class ChinaFeedBackExecutor : public PendingPanelExecutor {
  SYS_TYPE(ChinaFeedBackExecutor, "Marovia.ChinaFeedBackExecutor", PendingPanelExecutor)
  ~ChinaFeedBackExecutor() override;
};

class ModifierExecutor : public PendingPanelExecutor {
  SYS_TYPE(ModifierExecutor, "Marovia.ModifierExecutor", PendingPanelExecutor)
  ~ModifierExecutor() override;
 public:
  // The test tool's settings (all off until the tool exists).
  std::shared_ptr<::Marovia::ModifierInfo> ModifierInfo = std::make_shared<::Marovia::ModifierInfo>();
};

}  // namespace Marovia
