#pragma once
// The executor of the entry pop-up LeaderboardEntryPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class LeaderboardEntryUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(LeaderboardEntryUIExecutor, "Marovia.LeaderboardEntryUIExecutor", ActivityPopUpExecutor)
 public:
  LeaderboardEntryUIExecutor();
  ~LeaderboardEntryUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
