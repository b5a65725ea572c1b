#pragma once
// The executor of a panel of the missions, the collection book, the wheel, the sign-in or the lottery, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class RoleShredMergeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(RoleShredMergeUIExecutor, "Marovia.RoleShredMergeUIExecutor", PendingPanelExecutor)
  ~RoleShredMergeUIExecutor() override;
};

}  // namespace Marovia
