#pragma once
// The executor of the end pop-up MergeEndPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class MergeEndUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(MergeEndUIExecutor, "Marovia.MergeEndUIExecutor", ActivityPopUpExecutor)
 public:
  MergeEndUIExecutor();
  ~MergeEndUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
