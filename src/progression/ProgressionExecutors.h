#pragma once
// Placeholders of the game scope: Executors of the mission, collection, wheel, sign-in and lottery panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "game/scope/PendingServices.h"

namespace Marovia {

class MissionUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MissionUIExecutor, "Marovia.MissionUIExecutor", PendingPanelExecutor)
};

class IllustratedPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(IllustratedPanelUIExecutor, "Marovia.IllustratedPanelUIExecutor", PendingPanelExecutor)
};

class IllustratedDetailsPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(IllustratedDetailsPanelUIExecutor, "Marovia.IllustratedDetailsPanelUIExecutor", PendingPanelExecutor)
};

class RewardWheelPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(RewardWheelPanelUIExecutor, "Marovia.RewardWheelPanelUIExecutor", PendingPanelExecutor)
};

class SignDayPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(SignDayPanelExecutor, "Marovia.SignDayPanelExecutor", PendingPanelExecutor)
};

class NewRolePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewRolePanelExecutor, "Marovia.NewRolePanelExecutor", PendingPanelExecutor)
};

class RoleShredMergeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(RoleShredMergeUIExecutor, "Marovia.RoleShredMergeUIExecutor", PendingPanelExecutor)
};

class FourStarsDetailsUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FourStarsDetailsUIExecutor, "Marovia.FourStarsDetailsUIExecutor", PendingPanelExecutor)
};

class GuestLotteryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(GuestLotteryUIExecutor, "Marovia.GuestLotteryUIExecutor", PendingPanelExecutor)
};

}  // namespace Marovia
