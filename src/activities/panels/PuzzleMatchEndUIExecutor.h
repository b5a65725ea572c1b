#pragma once
// The executor of the end pop-up PuzzleMatchEndPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class PuzzleMatchEndUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(PuzzleMatchEndUIExecutor, "Marovia.PuzzleMatchEndUIExecutor", ActivityPopUpExecutor)
 public:
  PuzzleMatchEndUIExecutor();
  ~PuzzleMatchEndUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
