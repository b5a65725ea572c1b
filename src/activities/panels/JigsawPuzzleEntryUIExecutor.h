#pragma once
// The executor of the entry pop-up JigsawPuzzleEntryPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class JigsawPuzzleEntryUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(JigsawPuzzleEntryUIExecutor, "Marovia.JigsawPuzzleEntryUIExecutor", ActivityPopUpExecutor)
 public:
  JigsawPuzzleEntryUIExecutor();
  ~JigsawPuzzleEntryUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
