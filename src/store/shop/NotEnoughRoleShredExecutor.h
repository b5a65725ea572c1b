#pragma once
// The executor of the shop or a shortage pop-up, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class NotEnoughRoleShredExecutor : public PendingPanelExecutor {
  SYS_TYPE(NotEnoughRoleShredExecutor, "Marovia.NotEnoughRoleShredExecutor", PendingPanelExecutor)
  ~NotEnoughRoleShredExecutor() override;
};

}  // namespace Marovia
