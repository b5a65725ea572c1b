#pragma once
// The executor of a rating, settings, profile, questionnaire, feedback or tester panel, shown as a pending panel.
#include <memory>

#include "common/records/SavedRecords.h"
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ModifierExecutor : public PendingPanelExecutor {
  SYS_TYPE(ModifierExecutor, "Marovia.ModifierExecutor", PendingPanelExecutor)
  ~ModifierExecutor() override;
 public:
  // The test tool's settings (all off: no tool sets them).
  std::shared_ptr<::Marovia::ModifierInfo> ModifierInfo = std::make_shared<::Marovia::ModifierInfo>();
};

}  // namespace Marovia
