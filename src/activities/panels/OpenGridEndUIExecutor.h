#pragma once
// The executor of the end pop-up OpenGridEndPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class OpenGridEndUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(OpenGridEndUIExecutor, "Marovia.OpenGridEndUIExecutor", ActivityPopUpExecutor)
 public:
  OpenGridEndUIExecutor();
  ~OpenGridEndUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
