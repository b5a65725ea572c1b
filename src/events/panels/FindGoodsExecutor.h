#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class FindGoodsExecutor : public PendingPanelExecutor {
  SYS_TYPE(FindGoodsExecutor, "Marovia.FindGoodsExecutor", PendingPanelExecutor)
  FindGoodsExecutor();
  ~FindGoodsExecutor() override;
};

}  // namespace Marovia
