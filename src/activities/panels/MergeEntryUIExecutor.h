#pragma once
// The executor of the entry pop-up MergeEntryPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class MergeEntryUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(MergeEntryUIExecutor, "Marovia.MergeEntryUIExecutor", ActivityPopUpExecutor)
 public:
  MergeEntryUIExecutor();
  ~MergeEntryUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
