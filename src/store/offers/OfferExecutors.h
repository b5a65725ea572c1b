#pragma once
// Placeholders of the game scope: Executors of the offer panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "game/scope/PendingServices.h"

namespace Marovia {

class SavingGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(SavingGiftExecutor, "Marovia.SavingGiftExecutor", PendingPanelExecutor)
};

class SailingStarGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(SailingStarGiftExecutor, "Marovia.SailingStarGiftExecutor", PendingPanelExecutor)
};

class ProgressGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(ProgressGiftExecutor, "Marovia.ProgressGiftExecutor", PendingPanelExecutor)
};

class FirstGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(FirstGiftExecutor, "Marovia.FirstGiftExecutor", PendingPanelExecutor)
};

class EndlessGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(EndlessGiftExecutor, "Marovia.EndlessGiftExecutor", PendingPanelExecutor)
};

class DailyGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(DailyGiftExecutor, "Marovia.DailyGiftExecutor", PendingPanelExecutor)
};

class SkinMergeGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(SkinMergeGiftExecutor, "Marovia.SkinMergeGiftExecutor", PendingPanelExecutor)
};

class InterstitialGiftUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(InterstitialGiftUIExecutor, "Marovia.InterstitialGiftUIExecutor", PendingPanelExecutor)
};

class TimeLimitatedGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(TimeLimitatedGiftExecutor, "Marovia.TimeLimitatedGiftExecutor", PendingPanelExecutor)
};

class DisposableGiftTipExecutor : public PendingPanelExecutor {
  SYS_TYPE(DisposableGiftTipExecutor, "Marovia.DisposableGiftTipExecutor", PendingPanelExecutor)
};

}  // namespace Marovia
