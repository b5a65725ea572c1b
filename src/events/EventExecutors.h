#pragma once
// Placeholders of the game scope: Executors of the sailing-event and guest mini-game panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "game/scope/PendingServices.h"

namespace Marovia {

class OpenTreasurePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(OpenTreasurePanelExecutor, "Marovia.OpenTreasurePanelExecutor", PendingPanelExecutor)
};

class GuestPerformancePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(GuestPerformancePanelExecutor, "Marovia.GuestPerformancePanelExecutor", PendingPanelExecutor)
};

class SpecialSceneryExecutor : public PendingPanelExecutor {
  SYS_TYPE(SpecialSceneryExecutor, "Marovia.SpecialSceneryExecutor", PendingPanelExecutor)
};

class ExtraVisitorExecutor : public PendingPanelExecutor {
  SYS_TYPE(ExtraVisitorExecutor, "Marovia.ExtraVisitorExecutor", PendingPanelExecutor)
};

class FlotsamEventExecutor : public PendingPanelExecutor {
  SYS_TYPE(FlotsamEventExecutor, "Marovia.FlotsamEventExecutor", PendingPanelExecutor)
};

class VisitorTipEventExecutor : public PendingPanelExecutor {
  SYS_TYPE(VisitorTipEventExecutor, "Marovia.VisitorTipEventExecutor", PendingPanelExecutor)
};

class FindGoodsExecutor : public PendingPanelExecutor {
  SYS_TYPE(FindGoodsExecutor, "Marovia.FindGoodsExecutor", PendingPanelExecutor)
};

class NewSpecialSceneryExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewSpecialSceneryExecutor, "Marovia.NewSpecialSceneryExecutor", PendingPanelExecutor)
};

class NewSceneryTwoExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewSceneryTwoExecutor, "Marovia.NewSceneryTwoExecutor", PendingPanelExecutor)
};

class NewSpecialRewardExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewSpecialRewardExecutor, "Marovia.NewSpecialRewardExecutor", PendingPanelExecutor)
};

class GuestGameUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(GuestGameUIExecutor, "Marovia.GuestGameUIExecutor", PendingPanelExecutor)
};

}  // namespace Marovia
