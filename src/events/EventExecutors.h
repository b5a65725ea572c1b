/*
 * Declares one thin class per panel, each deriving from PendingPanelExecutor and adding only its
 * type information and its construction and destruction. What an executor does when used comes
 * from that base, so the classes differ in type and registered name alone. The special members are
 * defined in the matching .cpp.
 */
#pragma once
// Placeholders of the game scope: Executors of the sailing-event and guest mini-game panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include <cstdint>

#include "framework/ui/PendingPanelExecutor.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

// How the treasure and find-goods pop-ups are opened; ShowTip is a tap on a visitor's countdown
// bubble.
SYS_ENUM(ShowFindGoodsType, int32_t,
  None = 0,
  ShowTip = 1)

class OpenTreasurePanelExecutor : public PendingPanelExecutor {
  // The arguments must agree with the class around them: its own name, that name as a string with
  // the Marovia prefix, and its direct base. Check all three when copying a block for a new
  // executor.
  SYS_TYPE(OpenTreasurePanelExecutor, "Marovia.OpenTreasurePanelExecutor", PendingPanelExecutor)
  OpenTreasurePanelExecutor();
  // Only declared here, so a new class also needs its destructor line in the .cpp or the program
  // does not link.
  ~OpenTreasurePanelExecutor() override;
};

// Declares no constructor, so the implicit one serves and the .cpp defines only the destructor.
class GuestPerformancePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(GuestPerformancePanelExecutor, "Marovia.GuestPerformancePanelExecutor", PendingPanelExecutor)
  ~GuestPerformancePanelExecutor() override;
};

class SpecialSceneryExecutor : public PendingPanelExecutor {
  SYS_TYPE(SpecialSceneryExecutor, "Marovia.SpecialSceneryExecutor", PendingPanelExecutor)
  ~SpecialSceneryExecutor() override;
};

class ExtraVisitorExecutor : public PendingPanelExecutor {
  SYS_TYPE(ExtraVisitorExecutor, "Marovia.ExtraVisitorExecutor", PendingPanelExecutor)
  ~ExtraVisitorExecutor() override;
};

class FlotsamEventExecutor : public PendingPanelExecutor {
  SYS_TYPE(FlotsamEventExecutor, "Marovia.FlotsamEventExecutor", PendingPanelExecutor)
  ~FlotsamEventExecutor() override;
};

class VisitorTipEventExecutor : public PendingPanelExecutor {
  SYS_TYPE(VisitorTipEventExecutor, "Marovia.VisitorTipEventExecutor", PendingPanelExecutor)
  VisitorTipEventExecutor();
  ~VisitorTipEventExecutor() override;
};

class FindGoodsExecutor : public PendingPanelExecutor {
  SYS_TYPE(FindGoodsExecutor, "Marovia.FindGoodsExecutor", PendingPanelExecutor)
  FindGoodsExecutor();
  ~FindGoodsExecutor() override;
};

class NewSpecialSceneryExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewSpecialSceneryExecutor, "Marovia.NewSpecialSceneryExecutor", PendingPanelExecutor)
  NewSpecialSceneryExecutor();
  ~NewSpecialSceneryExecutor() override;
};

class NewSceneryTwoExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewSceneryTwoExecutor, "Marovia.NewSceneryTwoExecutor", PendingPanelExecutor)
  NewSceneryTwoExecutor();
  ~NewSceneryTwoExecutor() override;
};

class NewSpecialRewardExecutor : public PendingPanelExecutor {
  SYS_TYPE(NewSpecialRewardExecutor, "Marovia.NewSpecialRewardExecutor", PendingPanelExecutor)
  ~NewSpecialRewardExecutor() override;
};

class GuestGameUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(GuestGameUIExecutor, "Marovia.GuestGameUIExecutor", PendingPanelExecutor)
  GuestGameUIExecutor();
  ~GuestGameUIExecutor() override;
};

}  // namespace Marovia
