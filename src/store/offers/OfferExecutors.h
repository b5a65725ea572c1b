/*
 * Gives each of ten offer panels an executor class of its own while their behaviour stays that of
 * PendingPanelExecutor. The classes add no state and no methods beyond a destructor, so they
 * differ only in their type and in the name registered through SYS_TYPE. The destructors are
 * defined in OfferExecutors.cpp.
 */
#pragma once
// Placeholders of the game scope: Executors of the offer panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

// SYS_TYPE repeats the class, its full name as a string and its base, so a rename or a change of
// base has to be made in the macro line as well as in the declaration and in the destructor's
// definition.
class SavingGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(SavingGiftExecutor, "Marovia.SavingGiftExecutor", PendingPanelExecutor)
  ~SavingGiftExecutor() override;
};

class SailingStarGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(SailingStarGiftExecutor, "Marovia.SailingStarGiftExecutor", PendingPanelExecutor)
  ~SailingStarGiftExecutor() override;
};

class ProgressGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(ProgressGiftExecutor, "Marovia.ProgressGiftExecutor", PendingPanelExecutor)
  ~ProgressGiftExecutor() override;
};

class FirstGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(FirstGiftExecutor, "Marovia.FirstGiftExecutor", PendingPanelExecutor)
  ~FirstGiftExecutor() override;
};

class EndlessGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(EndlessGiftExecutor, "Marovia.EndlessGiftExecutor", PendingPanelExecutor)
  ~EndlessGiftExecutor() override;
};

class DailyGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(DailyGiftExecutor, "Marovia.DailyGiftExecutor", PendingPanelExecutor)
  ~DailyGiftExecutor() override;
};

class SkinMergeGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(SkinMergeGiftExecutor, "Marovia.SkinMergeGiftExecutor", PendingPanelExecutor)
  ~SkinMergeGiftExecutor() override;
};

class InterstitialGiftUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(InterstitialGiftUIExecutor, "Marovia.InterstitialGiftUIExecutor", PendingPanelExecutor)
  ~InterstitialGiftUIExecutor() override;
};

class TimeLimitatedGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(TimeLimitatedGiftExecutor, "Marovia.TimeLimitatedGiftExecutor", PendingPanelExecutor)
  ~TimeLimitatedGiftExecutor() override;
};

class DisposableGiftTipExecutor : public PendingPanelExecutor {
  SYS_TYPE(DisposableGiftTipExecutor, "Marovia.DisposableGiftTipExecutor", PendingPanelExecutor)
  ~DisposableGiftTipExecutor() override;
};

}  // namespace Marovia
