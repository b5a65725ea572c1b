#pragma once
// The executor of the entry pop-up OpenGridEntryPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class OpenGridEntryUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(OpenGridEntryUIExecutor, "Marovia.OpenGridEntryUIExecutor", ActivityPopUpExecutor)
 public:
  OpenGridEntryUIExecutor();
  ~OpenGridEntryUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
