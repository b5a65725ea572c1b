/*
 * Gives each panel a class whose behaviour comes wholly from PendingPanelExecutor, so only the
 * type and the name given to SYS_TYPE tell them apart. The scope is asked for objects by type,
 * which is why the classes cannot be merged into one.
 */
#pragma once
// Placeholders of the game scope: Executors of the mission, collection, wheel, sign-in and lottery panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class MissionUIExecutor : public PendingPanelExecutor {
  // The text repeats namespace and class name; keep it in step when a class is renamed or moved.
  SYS_TYPE(MissionUIExecutor, "Marovia.MissionUIExecutor", PendingPanelExecutor)
  ~MissionUIExecutor() override;
};

class IllustratedPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(IllustratedPanelUIExecutor, "Marovia.IllustratedPanelUIExecutor", PendingPanelExecutor)
  ~IllustratedPanelUIExecutor() override;
};

// Not derived from IllustratedPanelUIExecutor: the details panel and the book panel are separate
// types, each looked up on its own.
class IllustratedDetailsPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(IllustratedDetailsPanelUIExecutor, "Marovia.IllustratedDetailsPanelUIExecutor", PendingPanelExecutor)
  ~IllustratedDetailsPanelUIExecutor() override;
};

class RewardWheelPanelUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(RewardWheelPanelUIExecutor, "Marovia.RewardWheelPanelUIExecutor", PendingPanelExecutor)
  ~RewardWheelPanelUIExecutor() override;
};

// This class and NewRolePanelExecutor have no "UI" before "Executor", and their SYS_TYPE texts
// match that spelling.
class SignDayPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(SignDayPanelExecutor, "Marovia.SignDayPanelExecutor", PendingPanelExecutor)
  ~SignDayPanelExecutor() override;
};

class NewRolePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewRolePanelExecutor, "Marovia.NewRolePanelExecutor", PendingPanelExecutor)
  ~NewRolePanelExecutor() override;
};

class RoleShredMergeUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(RoleShredMergeUIExecutor, "Marovia.RoleShredMergeUIExecutor", PendingPanelExecutor)
  ~RoleShredMergeUIExecutor() override;
};

class FourStarsDetailsUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(FourStarsDetailsUIExecutor, "Marovia.FourStarsDetailsUIExecutor", PendingPanelExecutor)
  ~FourStarsDetailsUIExecutor() override;
};

class GuestLotteryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(GuestLotteryUIExecutor, "Marovia.GuestLotteryUIExecutor", PendingPanelExecutor)
  ~GuestLotteryUIExecutor() override;
};

}  // namespace Marovia
