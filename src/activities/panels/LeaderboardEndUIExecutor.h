#pragma once
// The executor of the end pop-up LeaderboardEndPanel.
#include "activities/panels/ActivityPopUpExecutor.h"

namespace Marovia {

class LeaderboardEndUIExecutor : public ActivityPopUpExecutor {
  SYS_TYPE(LeaderboardEndUIExecutor, "Marovia.LeaderboardEndUIExecutor", ActivityPopUpExecutor)
 public:
  LeaderboardEndUIExecutor();
  ~LeaderboardEndUIExecutor() override;
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
