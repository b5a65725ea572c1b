#pragma once
// The executor of the end pop-up JigsawPuzzleEndPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class JigsawPuzzleEndUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(JigsawPuzzleEndUIExecutor, "Marovia.JigsawPuzzleEndUIExecutor", ActivityPopUpExecutor)
 public:
  JigsawPuzzleEndUIExecutor();
  ~JigsawPuzzleEndUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
