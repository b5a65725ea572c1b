#pragma once
// The executor of the entry pop-up PuzzleMatchEntryPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class PuzzleMatchEntryUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(PuzzleMatchEntryUIExecutor, "Marovia.PuzzleMatchEntryUIExecutor", ActivityPopUpExecutor)
 public:
  PuzzleMatchEntryUIExecutor();
  ~PuzzleMatchEntryUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
